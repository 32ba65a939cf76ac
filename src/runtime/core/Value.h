#pragma once

#include "runtime/core/Ref.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <variant>
#include <vector>

namespace kardelo {

/// Loosely typed data: none, a flag, a number, a text, a list, a map or an object.
///
/// Copies share their list or map, and maps keep their keys in order of insertion. Reading is forgiving: what is
/// absent reads as none. Writing to something of the wrong kind throws.
class Value {
public:
    enum class Kind { None, Flag, Number, Text, List, Map, Object };
    using List = std::vector<Value>;
    using Entry = std::pair<QString, Value>;

    Value();
    Value(std::nullptr_t) : Value() {}
    Value(bool flag);
    Value(double number);
    Value(int number) : Value(double(number)) {}
    Value(unsigned number) : Value(double(number)) {}
    Value(long number) : Value(double(number)) {}
    Value(qint64 number) : Value(double(number)) {}
    Value(QString text);
    Value(const char* text) : Value(QString(text)) {}
    /// An empty reference gives none.
    Value(Object* object);
    template<class T, bool Strong>
    Value(const BasicRef<T, Strong>& object) : Value(object.identity())
    {
    }
    Value(const void*) = delete;

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    static Value list(List items = {});
    static Value map(std::initializer_list<Entry> entries = {});

    Kind kind() const { return Kind(_data.index()); }
    bool isNone() const { return kind() == Kind::None; }
    bool isFlag() const { return kind() == Kind::Flag; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isMap() const { return kind() == Kind::Map; }
    bool isObject() const { return kind() == Kind::Object; }

    /// False for none, false, 0, NaN and the empty text.
    bool toBool() const;
    /// Texts are parsed and flags count 0 or 1. None gives 0, and whatever is no number gives NaN.
    double toNumber() const;
    /// The number cut towards zero and clamped; 0 for NaN.
    int toInt() const;
    qint64 toLong() const;
    /// Whole numbers have no fraction, and a list is joined with commas. None, maps and objects give "".
    QString toString() const;
    /// The object as a `T`; empty when the value is anything else.
    template<class T>
    Ref<T> as() const
    {
        return object().template as<T>();
    }
    Ref<Object> object() const;

    /// The number of items or entries; 0 for the other kinds.
    int size() const;

    Value operator[](int index) const;
    /// Empty for anything but a list.
    const List& items() const;
    void append(Value item);
    /// Grows the list with nones as needed.
    void set(int index, Value item);

    Value operator[](const QString& key) const;
    bool contains(const QString& key) const;
    /// Empty for anything but a map.
    const std::vector<Entry>& entries() const;
    QStringList keys() const;
    void set(const QString& key, Value value);
    void remove(const QString& key);

    /// Lists, maps and objects are equal only to themselves.
    bool operator==(const Value& other) const;

private:
    using Map = std::vector<Entry>;

    List& writableList();
    Map& writableMap();

    std::variant<std::monostate, bool, double, QString, std::shared_ptr<List>, std::shared_ptr<Map>, Ref<Object>> _data;
};

} // namespace kardelo
