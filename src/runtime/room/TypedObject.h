#pragma once

#include <QString>

#include <initializer_list>
#include <iosfwd>
#include <variant>
#include <vector>

namespace kardelo::room {

class TypedArray;
class TypedValue;
struct TypedEntry;

/// Named values as they travel to and from the room server. It is a plain value: copies are independent.
///
///     TypedObject row{{"SeatNo", 2}, {"Name", "Asha"}, {"Scores", TypedArray{20, 40}}};
///
/// A getter throws `Error` when its key is absent or holds another kind, null included.
class TypedObject {
public:
    TypedObject();
    TypedObject(std::initializer_list<TypedEntry> entries);
    TypedObject(const TypedObject&);
    TypedObject(TypedObject&&) noexcept;
    TypedObject& operator=(TypedObject other) noexcept;
    ~TypedObject();

    /// Replaces the value of a key that is there already. The C++ type of `value` chooses the kind.
    TypedObject& put(const QString& key, TypedValue value);
    void remove(const QString& key);

    /// True also for a key that holds null.
    bool contains(const QString& key) const { return find(key); }
    /// True when the key is there and does not hold null.
    bool hasValue(const QString& key) const;
    const TypedValue* find(const QString& key) const;
    const TypedValue& get(const QString& key) const;

    bool getBool(const QString& key) const;
    int getInt(const QString& key) const;
    qint64 getLong(const QString& key) const;
    float getFloat(const QString& key) const;
    double getDouble(const QString& key) const;
    const QString& getText(const QString& key) const;
    const TypedObject& getObject(const QString& key) const;
    const TypedArray& getArray(const QString& key) const;

    int size() const;
    bool isEmpty() const { return size() == 0; }
    /// In order of insertion.
    const std::vector<TypedEntry>& entries() const { return _entries; }

    /// The order of the keys does not count.
    bool operator==(const TypedObject& other) const;

private:
    std::vector<TypedEntry> _entries;
};

/// A list of typed values. A getter throws `Error` for a bad index or another kind.
class TypedArray {
public:
    TypedArray();
    TypedArray(std::initializer_list<TypedValue> items);
    TypedArray(const TypedArray&);
    TypedArray(TypedArray&&) noexcept;
    TypedArray& operator=(TypedArray other) noexcept;
    ~TypedArray();

    TypedArray& add(TypedValue value);

    const TypedValue& get(int index) const;
    int getInt(int index) const;
    const QString& getText(int index) const;
    const TypedObject& getObject(int index) const;

    int size() const;
    bool isEmpty() const { return size() == 0; }
    const TypedValue* begin() const;
    const TypedValue* end() const;

    bool operator==(const TypedArray& other) const;

private:
    std::vector<TypedValue> _items;
};

/// One value of a typed object or array. Kinds never convert into each other: an int is not a long.
class TypedValue {
public:
    enum class Kind { Null, Bool, Int, Long, Float, Double, Text, Object, Array };

    TypedValue(std::nullptr_t = nullptr);
    TypedValue(bool value);
    TypedValue(int value);
    TypedValue(qint64 value);
    TypedValue(float value);
    TypedValue(double value);
    TypedValue(QString value);
    TypedValue(const char* value);
    TypedValue(TypedObject value);
    TypedValue(TypedArray value);
    TypedValue(const void*) = delete;

    TypedValue(const TypedValue&);
    TypedValue(TypedValue&&) noexcept;
    TypedValue& operator=(TypedValue other) noexcept;
    ~TypedValue();

    Kind kind() const { return Kind(_data.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    bool asBool() const;
    int asInt() const;
    qint64 asLong() const;
    float asFloat() const;
    double asDouble() const;
    const QString& asText() const;
    const TypedObject& asObject() const;
    const TypedArray& asArray() const;

    /// For logs and test reports. Longs end in "L", floats in "f" and doubles in "d".
    QString toString() const;

    bool operator==(const TypedValue& other) const;

private:
    friend class TypedObject;

    template<class T>
    const T& read(const QString& key = {}) const;

    std::variant<std::monostate, bool, int, qint64, float, double, QString, TypedObject, TypedArray> _data;
};

/// A key of a typed object with its value.
struct TypedEntry {
    QString key;
    TypedValue value;
};

std::ostream& operator<<(std::ostream& out, const TypedValue& value);
void PrintTo(const TypedObject& object, std::ostream* out);
void PrintTo(const TypedArray& array, std::ostream* out);

} // namespace kardelo::room
