/*
 * Stores room server data as three types that nest in each other: an object is a vector of keyed
 * entries, an array is a vector of values, and a value is a variant that may hold either. The
 * object's typed getters find the entry through `get`, which throws when the key is absent, and
 * then go through `TypedValue::read`, which throws when the kind differs. Array getters and the
 * `as` methods end in the same `read`, but without a key for the message. The constructors,
 * destructors and assignments are defined here because the header declares the containers before
 * their element types are complete.
 */
#include "runtime/room/TypedObject.h"

#include "runtime/core/Error.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <ostream>

namespace kardelo::room {

// Works only for a `T` that is exactly one of the variant's alternatives, as nothing is converted.
// The reference points into this value and lasts no longer than its current content.
template<class T>
const T& TypedValue::read(const QString& key) const
{
    if (const T* value = std::get_if<T>(&_data))
        return *value;
    // The variant's index picks the name, so this list must keep the order of the alternatives in
    // `_data` and of `Kind`. Reading the int under "SeatNo" as `qint64` finds indexes 2 and 3 and
    // reports: The key "SeatNo" is int, not long.
    static constexpr std::array NAMES{"null", "bool", "int", "long", "float", "double", "text", "object", "array"};
    const QString subject = key.isEmpty() ? "A value" : "The key \"" + key + '"';
    throw Error(subject + " is " + NAMES[_data.index()] + ", not " + NAMES[TypedValue(T())._data.index()]);
}

TypedObject::TypedObject() = default;
TypedObject::TypedObject(const TypedObject&) = default;
TypedObject::TypedObject(TypedObject&&) noexcept = default;
TypedObject::~TypedObject() = default;

// Going through `put` keeps keys unique: {"a", 1}, {"b", 2}, {"a", 3} ends as a: 3, b: 2, with "a"
// still in first place.
TypedObject::TypedObject(std::initializer_list<TypedEntry> entries)
{
    for (const auto& [key, value] : entries)
        put(key, value);
}

// The argument is already an independent copy when the swap happens, so an object may be assigned
// one of its own nested objects. The old entries die with `other`.
TypedObject& TypedObject::operator=(TypedObject other) noexcept
{
    _entries.swap(other._entries);
    return *this;
}

TypedObject& TypedObject::put(const QString& key, TypedValue value)
{
    // This search is what keeps each key to a single entry, which `find` and the comparison rely
    // on. A new key may make the vector reallocate, so pointers and references obtained earlier
    // must not be used after it.
    if (const auto entry = std::ranges::find(_entries, key, &TypedEntry::key); entry != _entries.end())
        entry->value = std::move(value);
    else
        _entries.push_back({key, std::move(value)});
    return *this;
}

void TypedObject::remove(const QString& key)
{
    // An absent key is no error. Later entries move forward, so pointers from `find` may then be
    // stale or show another entry's value.
    std::erase_if(_entries, [&](const TypedEntry& entry) { return entry.key == key; });
}

bool TypedObject::hasValue(const QString& key) const
{
    const TypedValue* value = find(key);
    return value && !value->isNull();
}

const TypedValue* TypedObject::find(const QString& key) const
{
    const auto entry = std::ranges::find(_entries, key, &TypedEntry::key);
    return entry == _entries.end() ? nullptr : &entry->value;
}

const TypedValue& TypedObject::get(const QString& key) const
{
    const TypedValue* value = find(key);
    if (!value)
        throw Error(QString("The key \"%1\" is missing").arg(key));
    return *value;
}

bool TypedObject::getBool(const QString& key) const
{
    return get(key).read<bool>(key);
}

int TypedObject::getInt(const QString& key) const
{
    return get(key).read<int>(key);
}

qint64 TypedObject::getLong(const QString& key) const
{
    return get(key).read<qint64>(key);
}

float TypedObject::getFloat(const QString& key) const
{
    return get(key).read<float>(key);
}

double TypedObject::getDouble(const QString& key) const
{
    return get(key).read<double>(key);
}

const QString& TypedObject::getText(const QString& key) const
{
    return get(key).read<QString>(key);
}

const TypedObject& TypedObject::getObject(const QString& key) const
{
    return get(key).read<TypedObject>(key);
}

const TypedArray& TypedObject::getArray(const QString& key) const
{
    return get(key).read<TypedArray>(key);
}

int TypedObject::size() const
{
    return int(_entries.size());
}

bool TypedObject::operator==(const TypedObject& other) const
{
    // Equal sizes and unique keys make a check in one direction enough: if each entry here has an
    // equal partner there, nothing can be left over in `other`.
    return size() == other.size() && std::ranges::all_of(_entries, [&](const TypedEntry& entry) {
               const TypedValue* value = other.find(entry.key);
               return value && *value == entry.value;
           });
}

TypedArray::TypedArray() = default;
TypedArray::TypedArray(std::initializer_list<TypedValue> items) : _items(items) {}
TypedArray::TypedArray(const TypedArray&) = default;
TypedArray::TypedArray(TypedArray&&) noexcept = default;
TypedArray::~TypedArray() = default;

TypedArray& TypedArray::operator=(TypedArray other) noexcept
{
    _items.swap(other._items);
    return *this;
}

TypedArray& TypedArray::add(TypedValue value)
{
    _items.push_back(std::move(value));
    return *this;
}

const TypedValue& TypedArray::get(int index) const
{
    // The vector's own index operator does not check its range. For an array of 3, the items 0 to
    // 2 pass, while -1 and 3 throw.
    if (index < 0 || index >= size())
        throw Error(QString("An array of %1 has no item %2").arg(size()).arg(index));
    return _items[index];
}

int TypedArray::getInt(int index) const
{
    return get(index).asInt();
}

const QString& TypedArray::getText(int index) const
{
    return get(index).asText();
}

const TypedObject& TypedArray::getObject(int index) const
{
    return get(index).asObject();
}

int TypedArray::size() const
{
    return int(_items.size());
}

// With `end` this gives the pointer pair that a range-based `for` needs. For an empty array both
// are equal, so the loop does not run. An `add` during such a loop may reallocate and leave the
// pointers dangling.
const TypedValue* TypedArray::begin() const
{
    return _items.data();
}

const TypedValue* TypedArray::end() const
{
    return _items.data() + _items.size();
}

bool TypedArray::operator==(const TypedArray& other) const
{
    return _items == other._items;
}

// Leaves `_data` at its first alternative, `std::monostate`, which is the null kind.
TypedValue::TypedValue(std::nullptr_t) {}
TypedValue::TypedValue(bool value) : _data(value) {}
TypedValue::TypedValue(int value) : _data(value) {}
TypedValue::TypedValue(qint64 value) : _data(value) {}
TypedValue::TypedValue(float value) : _data(value) {}
TypedValue::TypedValue(double value) : _data(value) {}
TypedValue::TypedValue(QString value) : _data(std::move(value)) {}
TypedValue::TypedValue(TypedObject value) : _data(std::move(value)) {}
TypedValue::TypedValue(TypedArray value) : _data(std::move(value)) {}
// A null `const char*` gives an empty text, not the null kind; a literal `nullptr` chooses the
// constructor for that.
TypedValue::TypedValue(const char* value) : _data(QString(value)) {}
TypedValue::TypedValue(const TypedValue&) = default;
TypedValue::TypedValue(TypedValue&&) noexcept = default;
TypedValue::~TypedValue() = default;

// As with objects, the copy made for the argument allows a value to be replaced by something
// nested inside itself.
TypedValue& TypedValue::operator=(TypedValue other) noexcept
{
    _data.swap(other._data);
    return *this;
}

bool TypedValue::asBool() const
{
    return read<bool>();
}

int TypedValue::asInt() const
{
    return read<int>();
}

qint64 TypedValue::asLong() const
{
    return read<qint64>();
}

float TypedValue::asFloat() const
{
    return read<float>();
}

double TypedValue::asDouble() const
{
    return read<double>();
}

const QString& TypedValue::asText() const
{
    return read<QString>();
}

const TypedObject& TypedValue::asObject() const
{
    return read<TypedObject>();
}

const TypedArray& TypedValue::asArray() const
{
    return read<TypedArray>();
}

// Objects and arrays call this again for their contents, so a nested value is written out in full,
// for example {SeatNo: 2, Scores: [20, 40L]}. Keys are not quoted and quotes within texts are not
// escaped, so the result is not meant to be parsed back.
QString TypedValue::toString() const
{
    QStringList parts;
    switch (kind()) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return asBool() ? "true" : "false";
    case Kind::Int:
        return QString::number(asInt());
    case Kind::Long:
        return QString::number(asLong()) + 'L';
    case Kind::Float:
        return QString::number(asFloat()) + 'f';
    case Kind::Double:
        // Up to 16 significant digits are kept, so 0.1 stays 0.1d, yet two doubles that differ
        // only beyond that print alike.
        return QString::number(asDouble(), 'g', 16) + 'd';
    case Kind::Text:
        return '"' + asText() + '"';
    case Kind::Object:
        for (const auto& [key, value] : asObject().entries())
            parts.append(key + ": " + value.toString());
        return '{' + parts.join(", ") + '}';
    case Kind::Array:
        for (const TypedValue& item : asArray())
            parts.append(item.toString());
        return '[' + parts.join(", ") + ']';
    }
    return {};
}

bool TypedValue::operator==(const TypedValue& other) const
{
    // The variant compares the kind first and the content second, so an int 2 differs from a long
    // 2. Floating-point values follow the usual rules, by which NaN does not even equal itself.
    return _data == other._data;
}

std::ostream& operator<<(std::ostream& out, const TypedValue& value)
{
    return out << value.toString().toStdString();
}

// GoogleTest finds a `PrintTo` by the type of its argument and uses it to show values in failed
// assertions. Wrapping the object in a value copies it.
void PrintTo(const TypedObject& object, std::ostream* out)
{
    *out << TypedValue(object);
}

void PrintTo(const TypedArray& array, std::ostream* out)
{
    *out << TypedValue(array);
}

} // namespace kardelo::room
