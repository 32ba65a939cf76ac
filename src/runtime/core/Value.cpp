/*
 * Holds one value of a changing kind and converts it on demand. Lists and maps sit behind shared
 * pointers, so copies of a value share them and see each other's writes. Reading as the wrong kind
 * gives an empty, zero or NaN result, while writing an item or key to the wrong kind throws. Maps
 * are vectors of entries searched from the front, which keeps the order of keys.
 */
#include "runtime/core/Value.h"

#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>

namespace kardelo {

namespace {

/// Beyond this a double no longer holds every whole number.
constexpr double LARGEST_EXACT = 9007199254740992.0;

double parseNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Blank text counts as 0, but text that is no number gives NaN: `0x1F` is 31 and `12px` is
    // NaN.
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const double number =
        trimmed.startsWith("0x", Qt::CaseInsensitive) ? double(trimmed.toLongLong(&ok, 16)) : trimmed.toDouble(&ok);
    return ok ? number : NAN;
}

QString formatNumber(double number)
{
    if (std::isnan(number))
        return "NaN";
    // Whole numbers are written without exponent, so 3.0 gives `3`. The bound keeps the cast
    // within range and leaves infinity to the line below.
    if (number == std::trunc(number) && std::abs(number) <= LARGEST_EXACT)
        return QString::number(qint64(number));
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

} // namespace

Value::Value() = default;
Value::Value(bool flag) : _data(flag) {}
Value::Value(double number) : _data(number) {}
Value::Value(QString text) : _data(std::move(text)) {}
Value::Value(const Value&) = default;
// The source is reset to an empty value. A plain move would leave it a list or map with a null
// pointer, which `items` and `entries` would then dereference.
Value::Value(Value&& other) noexcept : _data(std::exchange(other._data, {})) {}
Value::~Value() = default;

Value::Value(Object* object)
{
    // A null pointer leaves the value empty instead of making it an object kind.
    if (object)
        _data = Ref<Object>(object);
}

// Taking the argument by value completes the copy before the old data goes, so a list can be
// assigned one of its own items.
Value& Value::operator=(Value other) noexcept
{
    _data = std::move(other._data);
    return *this;
}

Value Value::list(List items)
{
    Value value;
    value._data = std::make_shared<List>(std::move(items));
    return value;
}

Value Value::map(std::initializer_list<Entry> entries)
{
    Value map;
    map._data = std::make_shared<Map>();
    for (const auto& [key, value] : entries)
        map.set(key, value);
    return map;
}

bool Value::toBool() const
{
    if (isText())
        return !std::get<QString>(_data).isEmpty();
    // NaN counts as false. Text was judged above by being empty or not, so `0` and `false` as
    // texts are true.
    if (isFlag() || isNumber())
        return toNumber() != 0 && !std::isnan(toNumber());
    // Lists and maps are true even when empty.
    return !isNone();
}

double Value::toNumber() const
{
    switch (kind()) {
    case Kind::None:
        return 0;
    case Kind::Flag:
        return std::get<bool>(_data);
    case Kind::Number:
        return std::get<double>(_data);
    case Kind::Text:
        return parseNumber(std::get<QString>(_data));
    default:
        return NAN;
    }
}

int Value::toInt() const
{
    // Out-of-range numbers stop at the limits instead of wrapping: 3000000000 becomes 2147483647.
    return int(std::clamp<qint64>(toLong(), INT_MIN, INT_MAX));
}

qint64 Value::toLong() const
{
    const double number = toNumber();
    // NaN is caught first because clamping would let it through to an undefined cast. Fractions
    // are cut towards zero, so -2.7 gives -2.
    return std::isnan(number) ? 0 : qint64(std::clamp(number, -LARGEST_EXACT, LARGEST_EXACT));
}

QString Value::toString() const
{
    switch (kind()) {
    case Kind::Flag:
        return std::get<bool>(_data) ? "true" : "false";
    case Kind::Number:
        return formatNumber(std::get<double>(_data));
    case Kind::Text:
        return std::get<QString>(_data);
    // Nested lists come out flat: 1 and the list 2, 3 give `1,2,3`. An empty value leaves nothing
    // between its commas.
    case Kind::List: {
        QStringList texts;
        for (const Value& item : items())
            texts.append(item.toString());
        return texts.join(',');
    }
    default:
        return {};
    }
}

Ref<Object> Value::object() const
{
    return isObject() ? std::get<Ref<Object>>(_data) : nullptr;
}

int Value::size() const
{
    // Any kind other than a list or map has size 0, as `entries` is then empty.
    return int(isList() ? items().size() : entries().size());
}

Value Value::operator[](int index) const
{
    return index >= 0 && index < std::ssize(items()) ? items()[index] : Value();
}

const Value::List& Value::items() const
{
    // The shared empty list allows returning a reference for other kinds too. A reference to a
    // real list points into its storage, so appending may invalidate references to items.
    static const List none;
    return isList() ? *std::get<std::shared_ptr<List>>(_data) : none;
}

void Value::append(Value item)
{
    writableList().push_back(std::move(item));
}

void Value::set(int index, Value item)
{
    if (index < 0)
        throw Error(QString("Cannot write to index %1 of a list").arg(index));
    List& list = writableList();
    // Writing past the end fills the gap with empty values: index 5 in a list of two makes six
    // items.
    if (index >= std::ssize(list))
        list.resize(size_t(index) + 1);
    list[index] = std::move(item);
}

Value Value::operator[](const QString& key) const
{
    const auto entry = std::ranges::find(entries(), key, &Entry::first);
    return entry != entries().end() ? entry->second : Value();
}

bool Value::contains(const QString& key) const
{
    return std::ranges::find(entries(), key, &Entry::first) != entries().end();
}

const std::vector<Value::Entry>& Value::entries() const
{
    static const Map none;
    return isMap() ? *std::get<std::shared_ptr<Map>>(_data) : none;
}

QStringList Value::keys() const
{
    QStringList keys;
    for (const Entry& entry : entries())
        keys.append(entry.first);
    return keys;
}

void Value::set(const QString& key, Value value)
{
    Map& map = writableMap();
    const auto entry = std::ranges::find(map, key, &Entry::first);
    // An existing key is overwritten in place, so its position does not change.
    if (entry != map.end())
        entry->second = std::move(value);
    else
        map.emplace_back(key, std::move(value));
}

void Value::remove(const QString& key)
{
    // The key is captured by copy, since it may refer to an entry that erasing moves.
    std::erase_if(writableMap(), [key](const Entry& entry) { return entry.first == key; });
}

bool Value::operator==(const Value& other) const
{
    // Kinds must match, so the number 1 differs from the text `1`. Lists and maps compare by
    // shared pointer: equal contents in separate storage are not equal.
    return _data == other._data;
}

Value::List& Value::writableList()
{
    // An empty value is not turned into a list by writing; it must be made with `list` first.
    if (!isList())
        throw Error("Cannot write an item to a value that is no list");
    return *std::get<std::shared_ptr<List>>(_data);
}

Value::Map& Value::writableMap()
{
    if (!isMap())
        throw Error("Cannot write a key to a value that is no map");
    return *std::get<std::shared_ptr<Map>>(_data);
}

} // namespace kardelo
