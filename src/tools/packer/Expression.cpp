/*
 * Fills the braces in a text with the values of variables or the results of arithmetic.
 * substitute() copies plain text and hands whatever is not a variable's name to a Calculator,
 * which reads it once from left to right: expression() joins operands, and operand() comes back to
 * it for brackets and arguments. They share _rest, the text not yet read, and cut off what they
 * have understood. A mistake ends in an Error that quotes the text.
 */
#include "tools/packer/Expression.h"

#include "tools/packer/Element.h"

#include <QtMath>

namespace kardelo::packer {

namespace {

struct Operator {
    QLatin1String sign;
    int precedence;
    double (*apply)(double, double);
};

// takeOperator() tries these from the top, so ">=" must stand before ">"; otherwise "a >= b" would
// lose only its ">" and leave "= b" as the next operand. A comparison gives 1 or 0.
const Operator OPERATORS[] = {
    {QLatin1String("=="), 1, [](double a, double b) { return double(a == b); }},
    {QLatin1String("!="), 1, [](double a, double b) { return double(a != b); }},
    {QLatin1String(">="), 1, [](double a, double b) { return double(a >= b); }},
    {QLatin1String(">"), 1, [](double a, double b) { return double(a > b); }},
    {QLatin1String("+"), 2, [](double a, double b) { return a + b; }},
    {QLatin1String("-"), 2, [](double a, double b) { return a - b; }},
    {QLatin1String("*"), 3, [](double a, double b) { return a * b; }},
    {QLatin1String("/"), 3, [](double a, double b) { return a / b; }},
    {QLatin1String("%"), 3, [](double a, double b) { return std::fmod(a, b); }},
};

struct Function {
    const char* name;
    size_t argumentCount;
    double (*apply)(const double*);
};

constexpr Function FUNCTIONS[] = {
    {"min", 2, [](const double* a) { return std::min(a[0], a[1]); }},
    {"max", 2, [](const double* a) { return std::max(a[0], a[1]); }},
    {"abs", 1, [](const double* a) { return std::abs(a[0]); }},
    {"floor", 1, [](const double* a) { return std::floor(a[0]); }},
    {"sin", 1, [](const double* a) { return std::sin(qDegreesToRadians(a[0])); }},
    {"cos", 1, [](const double* a) { return std::cos(qDegreesToRadians(a[0])); }},
};

/// Works out one arithmetic expression.
class Calculator {
public:
    Calculator(const QString& text, const Variables& variables) : _text(text), _rest(text), _variables(variables) {}

    double result()
    {
        const double value = expression(1);
        // Catches text left over, as in "2 3", and the infinity or NaN that a division by zero
        // leaves as the result.
        if (!_rest.trimmed().isEmpty() || !std::isfinite(value))
            fail("it gives no number");
        return value;
    }

private:
    // Joins operators of at least the given precedence. The right side is read one level higher
    // than the operator, so equal operators group from the left: "8 - 3 - 2" gives 5 and then 3.
    // In "2 + 3 * 4" the right side may still take the "*", and the result is 14.
    double expression(int precedence)
    {
        double value = operand();
        while (const Operator* next = takeOperator(precedence))
            value = next->apply(value, expression(next->precedence + 1));
        return value;
    }

    // An operator that binds too loosely stays in _rest, for an outer expression() to take.
    const Operator* takeOperator(int precedence)
    {
        for (const Operator& candidate : OPERATORS) {
            if (candidate.precedence >= precedence && take(candidate.sign))
                return &candidate;
        }
        return nullptr;
    }

    double operand()
    {
        if (take(QLatin1String("-")))
            return -operand();
        if (take(QLatin1String("!")))
            return operand() == 0;
        // Brackets count as a call without a name, which call() answers with the single value
        // inside; "(1, 2)" fails there.
        if (take(QLatin1String("(")))
            return call("", arguments());
        const QString word = takeWord();
        if (take(QLatin1String("(")))
            return call(word, arguments());

        bool isNumber = false;
        const double value = _variables.value(word, word).toDouble(&isNumber);
        if (isNumber)
            return value;
        if (!_variables.contains(word))
            fail('"' + word + "\" is unknown");
        return isTrue(_variables[word]);
    }

    std::vector<double> arguments()
    {
        std::vector<double> values{expression(1)};
        while (take(QLatin1String(",")))
            values.push_back(expression(1));
        if (!take(QLatin1String(")")))
            fail("a closing bracket is missing");
        return values;
    }

    double call(const QString& name, const std::vector<double>& values) const
    {
        if (name.isEmpty() && values.size() == 1)
            return values[0];
        for (const Function& function : FUNCTIONS) {
            if (name == function.name && values.size() == function.argumentCount)
                return function.apply(values.data());
        }
        fail("there is no such function");
    }

    bool take(QLatin1String sign)
    {
        // The trim stays even when the sign is not found. takeWord() relies on it, as it skips no
        // spaces itself.
        _rest = _rest.trimmed();
        if (!_rest.startsWith(sign))
            return false;
        _rest = _rest.mid(sign.size());
        return true;
    }

    QString takeWord()
    {
        const auto end =
            std::ranges::find_if(_rest, [](QChar c) { return !c.isLetterOrNumber() && c != '.' && c != '_'; });
        const QString word = _rest.left(end - _rest.begin()).toString();
        _rest = _rest.mid(word.size());
        return word;
    }

    [[noreturn]] void fail(const QString& reason) const { throw Error("cannot work out {" + _text + "}: " + reason); }

    // This and _rest refer to the caller's string, which must outlive the Calculator.
    const QString& _text;
    QStringView _rest;
    const Variables& _variables;
};

} // namespace

QString substitute(const QString& text, const Variables& variables)
{
    QString result;
    qsizetype done = 0;
    for (qsizetype open; (open = text.indexOf('{', done)) >= 0;) {
        result += text.mid(done, open - done);
        if (text.mid(open, 2) == "{{") {
            result += '{';
            done = open + 2;
            continue;
        }
        const qsizetype close = text.indexOf('}', open);
        if (close < 0)
            throw Error("a closing brace is missing in \"" + text + '"');
        const QString inside = text.mid(open + 1, close - open - 1);
        // A variable's text goes in unchanged, number or not, and is not searched for braces
        // again. With w = 20, "{w / 2 - 4}" is no variable's name and works out to 6.
        result += variables.contains(inside) ? variables[inside] : formatNumber(Calculator(inside, variables).result());
        done = close + 1;
    }
    return result + text.mid(done);
}

bool isTrue(const QString& value)
{
    return !value.isEmpty() && value != "0" && value != "false";
}

} // namespace kardelo::packer
