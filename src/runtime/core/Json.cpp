/*
 * Turns JSON text into a `Value` by recursive descent and writes a `Value` back as text. The
 * reader moves one position through the text: maps and lists call back into the value reader, and
 * each scalar is cut out and handed to Qt. Both directions carry a depth, which bounds the
 * recursion.
 */
#include "runtime/core/Json.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace kardelo::Json {

namespace {

constexpr int MAX_DEPTH = 128;

/// Qt's own reader sorts the keys of an object, so the structure is read here and only the scalars are left to it.
class Reader {
public:
    explicit Reader(QStringView text) : _text(text) {}

    Value readDocument()
    {
        Value value = readValue(0);
        // Only white space may follow the value, so `[1] 2` fails.
        if (skipSpace())
            fail();
        return value;
    }

private:
    Value readValue(int depth)
    {
        // The document has depth 0 and each container adds one: a value inside 128 containers is
        // read, one inside 129 throws.
        if (depth > MAX_DEPTH)
            throw Error("JSON is nested too deeply");
        if (take('{'))
            return readMap(depth + 1);
        if (take('['))
            return readList(depth + 1);
        return readScalar();
    }

    Value readMap(int depth)
    {
        Value map = Value::map();
        // The empty map is handled first because the loop demands an entry after every comma. Thus
        // `{"a":1,}` fails on the empty token before the brace.
        if (take('}'))
            return map;
        do {
            const Value key = readScalar();
            if (!key.isText() || !take(':'))
                fail();
            // A repeated key keeps its first place but takes the last value.
            map.set(key.toString(), readValue(depth));
        } while (take(','));
        if (!take('}'))
            fail();
        return map;
    }

    Value readList(int depth)
    {
        Value list = Value::list();
        if (take(']'))
            return list;
        do
            list.append(readValue(depth));
        while (take(','));
        if (!take(']'))
            fail();
        return list;
    }

    Value readScalar()
    {
        // Brackets make the token a document that Qt accepts. A malformed or empty token yields an
        // empty array, which the size check rejects.
        const QJsonArray wrapped = QJsonDocument::fromJson('[' + nextToken().toUtf8() + ']').array();
        if (wrapped.size() != 1)
            fail();
        const QJsonValue scalar = wrapped.first();
        if (scalar.isString())
            return scalar.toString();
        if (scalar.isDouble())
            return scalar.toDouble();
        return scalar.isBool() ? Value(scalar.toBool()) : Value();
    }

    QStringView nextToken()
    {
        // `take` also skips leading space, so the start is worked out afterwards, one step back if
        // a quote was consumed.
        const bool isQuoted = take('"');
        const qsizetype start = _position - (isQuoted ? 1 : 0);
        if (isQuoted) {
            // A backslash skips the character after it too, so `\"` does not end the text. That
            // can overshoot the end of unfinished input, hence the `min` below.
            while (_position < _text.size() && _text[_position] != '"')
                _position += _text[_position] == '\\' ? 2 : 1;
            _position = std::min(_position + 1, _text.size());
        } else {
            while (_position < _text.size() && !QStringView(u",:[]{}").contains(_text[_position]))
                ++_position;
        }
        return _text.sliced(start, _position - start);
    }

    /// Returns whether any text is left.
    bool skipSpace()
    {
        while (_position < _text.size() && _text[_position].isSpace())
            ++_position;
        return _position < _text.size();
    }

    bool take(QChar wanted)
    {
        // Space is consumed either way, but the character only on a match, so callers can try one
        // character after another.
        const bool found = skipSpace() && _text[_position] == wanted;
        _position += found;
        return found;
    }

    [[noreturn]] void fail() const { throw Error(QString("Malformed JSON near character %1").arg(_position)); }

    QStringView _text;
    qsizetype _position = 0;
};

QString quoted(const QString& text)
{
    // Qt does the escaping inside a one-item array, whose brackets are then cut off.
    const QByteArray wrapped = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.sliced(1, wrapped.size() - 2));
}

QString writeValue(const Value& value, int depth)
{
    // This also ends the recursion for a list or map that contains itself.
    if (depth > MAX_DEPTH)
        throw Error("The value is nested too deeply for JSON");
    QStringList parts;
    switch (value.kind()) {
    case Value::Kind::Flag:
        return value.toString();
    case Value::Kind::Number:
        return std::isfinite(value.toNumber()) ? value.toString() : "null";
    case Value::Kind::Text:
        return quoted(value.toString());
    case Value::Kind::List:
        for (const Value& item : value.items())
            parts.append(writeValue(item, depth + 1));
        return '[' + parts.join(',') + ']';
    case Value::Kind::Map:
        for (const auto& [key, item] : value.entries())
            parts.append(quoted(key) + ':' + writeValue(item, depth + 1));
        return '{' + parts.join(',') + '}';
    default:
        return "null";
    }
}

} // namespace

Value parse(const QString& text)
{
    return Reader(text).readDocument();
}

QString write(const Value& value)
{
    return writeValue(value, 0);
}

} // namespace kardelo::Json
