#include "client/common/utils/Utilities.h"

#include "client/common/OrvaneGlobal.h"
#include "client/common/utils/Guarded.h"
#include "runtime/core/Application.h"
#include "runtime/core/Json.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"

namespace kardelo {

namespace {

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;

/// Fixed at the first log line.
const QString& systemText()
{
    static Static<QString> text;
    if (text->isEmpty())
        *text =
            Application::operatingSystem() + "::" + Application::runtimeVersion() + "::" + OrvaneGlobal::get().version;
    return *text;
}

QString stackOf(const std::exception& error)
{
    const auto* ours = dynamic_cast<const Error*>(&error);
    return ours ? ours->stackTrace() : QString::fromUtf8(error.what());
}

std::vector<Value::Entry> membersOf(const Value& object)
{
    std::vector<Value::Entry> members = object.entries();
    for (const Value& item : object.items())
        members.emplace_back(QString::number(members.size()), item);
    return members;
}

template<std::size_t Count>
std::array<double, Count> parseNumbers(const Value& text)
{
    if (!text.isText())
        throw Error("There is no text to read numbers from");
    const QStringList pieces = text.toString().split(',');
    std::array<double, Count> numbers;
    for (qsizetype index = 0; index < qsizetype(Count); ++index)
        numbers[index] = index < pieces.size() ? Value(pieces[index]).toNumber() : qQNaN();
    return numbers;
}

QString twoDigits(qint64 number)
{
    return QString::number(number).rightJustified(2, '0');
}

} // namespace

void detail::logCaught(const QString& tag, const std::exception& error)
{
    Utilities::logError(tag, error);
}

void Utilities::logError(const QString& message, const std::exception* error, Severity severity)
{
    Log::error("ErrorController : " + message + ", (System : " + systemText() +
               "), (Stack : " + (error ? stackOf(*error) : "null)"));
    if (severity == ERROR_SEVERE_FATAL)
        throw Error(message);
}

void Utilities::logError(const QString& message, const std::exception& error, Severity severity)
{
    logError(message, &error, severity);
}

Value Utilities::jsonObject(const QString& jsonString)
{
    try {
        return Json::parse(jsonString);
    } catch (const Error& error) {
        logError("Utilities.jsonObject, Error in converting jsonString :\"" + jsonString + "\": ERROR - " +
                 error.message());
        return Value::map();
    }
}

QString Utilities::jsonString(const Value& jsonObj)
{
    try {
        return Json::write(jsonObj);
    } catch (const Error& error) {
        logError("Utilities.jsonString, Error in encoding object :\n " + stringify(jsonObj), error);
        return "{}";
    }
}

QString Utilities::stringify(const Value& object, int indent, int depth)
{
    if (object.isText())
        return object.toString();

    QString dump;
    for (const auto& [key, value] : membersOf(object)) {
        dump += QString(indent, '\t') + key + '[' + getClassName(value) + "]: ";
        if (value.isFlag() || value.isNumber() || value.isText())
            dump += value.toString() + '\n';
        else if (depth > 0 && !value.isObject())
            dump += '\n' + stringify(value, indent + 1, depth - 1);
        else
            dump += "[object " + getClassName(value) + ']';
    }
    return dump;
}

Value::List Utilities::toArray(const Value& object)
{
    Value::List values;
    for (const auto& [key, value] : membersOf(object))
        values.push_back(value);
    return values;
}

int Utilities::getCompareResult(double a, double b, bool ascending)
{
    const int order = a > b ? 1 : a == b ? 0 : -1;
    return ascending ? order : -order;
}

int Utilities::getCompareResultString(const QString& a, const QString& b, bool ascending)
{
    return getCompareResult(a.compare(b), 0, ascending);
}

unsigned Utilities::getUniqueId()
{
    static Static<unsigned> counter;
    return (*counter)++;
}

QString Utilities::getClassName(const Value& object)
{
    static constexpr std::array KIND_NAMES{"null", "Boolean", "Number", "String", "Array", "Object"};
    if (const auto instance = object.object())
        return instance->className();
    return object.isObject() ? KIND_NAMES.front() : KIND_NAMES.at(std::size_t(object.kind()));
}

bool Utilities::isObject(const Value& value)
{
    return value.isMap();
}

QPointF Utilities::parsePoint(const Value& text)
{
    const auto [x, y] = parseNumbers<2>(text);
    return {x, y};
}

QRectF Utilities::parseRectangle(const Value& text)
{
    const auto [x, y, width, height] = parseNumbers<4>(text);
    return {x, y, width, height};
}

QString Utilities::getTimeString(Milliseconds time, bool withHours)
{
    const qint64 seconds = time / 1000;
    if (withHours)
        return readableTime(seconds);
    return twoDigits(seconds / SECONDS_PER_MINUTE) + ':' + twoDigits(seconds % SECONDS_PER_MINUTE);
}

QString Utilities::readableTime(qint64 seconds)
{
    return twoDigits(seconds / SECONDS_PER_HOUR) + ':' + getTimeString(seconds % SECONDS_PER_HOUR * 1000);
}

} // namespace kardelo
