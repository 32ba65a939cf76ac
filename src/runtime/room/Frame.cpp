/*
 * Turns a message into CBOR bytes and back. Writing recurses through free functions. Reading is
 * done by a Decoder made for one frame, which moves a single stream reader forward, so each step
 * depends on where the one before has left it. A failed check throws, so the caller gets a whole
 * message or none.
 */
#include "runtime/room/Frame.h"

#include "runtime/core/Error.h"

#include <QCborStreamReader>
#include <QCborStreamWriter>

#include <limits>

namespace kardelo::room::frame {

namespace {

/// CBOR has one kind of integer, so a long is marked.
constexpr auto LONG_TAG = QCborTag(19'276);

void write(QCborStreamWriter& writer, const TypedValue& value);

void writeText(QCborStreamWriter& writer, const QString& text)
{
    // The length counts UTF-8 bytes, not characters: "é" is one character but two bytes.
    const QByteArray bytes = text.toUtf8();
    writer.appendTextString(bytes.constData(), bytes.size());
}

void writeObject(QCborStreamWriter& writer, const TypedObject& object)
{
    writer.startMap(object.size());
    for (const auto& [key, value] : object.entries()) {
        writeText(writer, key);
        write(writer, value);
    }
    writer.endMap();
}

void writeArray(QCborStreamWriter& writer, const TypedArray& array)
{
    writer.startArray(array.size());
    for (const TypedValue& item : array)
        write(writer, item);
    writer.endArray();
}

void write(QCborStreamWriter& writer, const TypedValue& value)
{
    using enum TypedValue::Kind;
    switch (value.kind()) {
    case Null:
        return writer.appendNull();
    case Bool:
        return writer.append(value.asBool());
    case Int:
        return writer.append(value.asInt());
    case Long:
        // A tag belongs to the item right after it, so nothing may come in between. Without it, a
        // long 5 would be read back as an int.
        writer.append(LONG_TAG);
        return writer.append(value.asLong());
    case Float:
        return writer.append(value.asFloat());
    case Double:
        return writer.append(value.asDouble());
    case Text:
        return writeText(writer, value.asText());
    case Object:
        return writeObject(writer, value.asObject());
    case Array:
        return writeArray(writer, value.asArray());
    }
}

/// Reads one frame, trusting nothing in it.
class Decoder {
public:
    explicit Decoder(const QByteArray& bytes) : _reader(bytes), _size(bytes.size()) {}

    TypedObject message()
    {
        require(_reader.isMap(), "it is no map");
        // The message itself is level 1, so with a MAX_DEPTH of 16 it can hold 15 more levels.
        TypedObject result = object(1);
        require(_reader.currentOffset() == _size, "bytes follow its end");
        return result;
    }

private:
    // The condition is evaluated before the call, so an error that it has caused in the reader is
    // already visible here and is reported in place of the given problem.
    void require(bool condition, const char* problem)
    {
        if (_reader.lastError() != QCborError::NoError)
            throw Error("Bad frame: " + _reader.lastError().toString());
        if (!condition)
            throw Error(QString("Bad frame: ") + problem);
    }

    TypedValue value(int depth)
    {
        if (_reader.isMap())
            return object(depth + 1);
        if (_reader.isArray())
            return array(depth + 1);
        if (_reader.isString())
            return text();
        // Texts and containers move the reader past themselves, while a scalar leaves it on its
        // item, so this path needs a next().
        TypedValue result = scalar();
        require(_reader.next(), "it ends early");
        return result;
    }

    TypedValue scalar()
    {
        if (_reader.isBool())
            return _reader.toBool();
        if (_reader.isFloat())
            return _reader.toFloat();
        if (_reader.isDouble())
            return _reader.toDouble();
        if (_reader.isInteger())
            return integer<int>();
        if (_reader.isTag()) {
            require(_reader.toTag() == LONG_TAG && _reader.next() && _reader.isInteger(), "a tag is unknown");
            return integer<qint64>();
        }
        require(_reader.isNull(), "a value is of an unknown kind");
        return nullptr;
    }

    template<class T>
    T integer()
    {
        // CBOR stores the negative number n as -1 - n, so both signs have the same limit.
        const bool isNegative = _reader.isNegativeInteger();
        // For -5 Qt gives 5 and CBOR stores 4, and -1 - 4 is -5 again. The lowest int,
        // -2147483648, is stored as 2147483647, which just passes the check below, and nothing
        // overflows.
        const quint64 stored = isNegative ? quint64(_reader.toNegativeInteger()) - 1 : _reader.toUnsignedInteger();
        require(stored <= quint64(std::numeric_limits<T>::max()), "a number is out of range");
        return isNegative ? -1 - T(stored) : T(stored);
    }

    QString text()
    {
        // A text sent in pieces without a total length is refused. For a key, this is also the
        // only check that it is a text.
        require(_reader.isString() && _reader.isLengthKnown() && _reader.length() <= quint64(_size), "a text is bad");
        QString result;
        auto chunk = _reader.readString();
        for (; chunk.status == QCborStreamReader::Ok; chunk = _reader.readString())
            result += chunk.data;
        require(chunk.status == QCborStreamReader::EndOfString, "a text is bad");
        return result;
    }

    void enter(int depth) { require(depth <= MAX_DEPTH && _reader.enterContainer(), "it is nested too deeply"); }
    // The error is looked at first, so that input that breaks off is not taken for the end of the
    // container.
    void leave() { require(_reader.lastError() == QCborError::NoError && _reader.leaveContainer(), "it ends early"); }

    TypedObject object(int depth)
    {
        TypedObject result;
        for (enter(depth); _reader.hasNext();) {
            const QString key = text();
            // With 256 keys read, the next one is refused. A repeated key is an error rather than
            // a silent replacement.
            require(result.size() < MAX_KEYS && !result.contains(key), "a key is repeated or one too many");
            result.put(key, value(depth));
        }
        leave();
        return result;
    }

    TypedArray array(int depth)
    {
        TypedArray result;
        for (enter(depth); _reader.hasNext();)
            result.add(value(depth));
        leave();
        return result;
    }

    QCborStreamReader _reader;
    qsizetype _size;
};

} // namespace

QByteArray encode(const TypedObject& message)
{
    QByteArray bytes;
    QCborStreamWriter writer(&bytes);
    writeObject(writer, message);
    return bytes;
}

TypedObject decode(const QByteArray& bytes)
{
    if (bytes.size() > MAX_BYTES)
        throw Error("Bad frame: it is too long");
    return Decoder(bytes).message();
}

} // namespace kardelo::room::frame
