/*
 * Folds values one after another into a 64-bit state, so their order counts. Other types are first
 * broken down into integers, which a single mix then stirs in.
 */
#pragma once

#include <QHashFunctions>
#include <QRectF>
#include <QString>

#include <bit>
#include <optional>

namespace kardelo {

/// A 64-bit digest of whatever decides a look: `Fingerprint().add(color, width, text).value()`.
class Fingerprint {
public:
    template<class... Parts>
    Fingerprint& add(const Parts&... parts)
    {
        (mix(parts), ...);
        return *this;
    }

    quint64 value() const { return _value; }

private:
    template<class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void mix(T number)
    {
        // The products wrap around. Multiplying carries bits upwards only, so the shifts bring the
        // high ones back down.
        _value = (_value ^ quint64(number)) * 0x9E3779B97F4A7C15;
        _value = (_value ^ _value >> 32) * 0xD6E8FEB86659FD93;
        _value ^= _value >> 29;
    }

    template<class T>
    void mix(const std::optional<T>& part)
    {
        // The flag keeps an empty optional apart from one that holds the default value.
        add(part.has_value(), part.value_or(T()));
    }

    // Adding zero turns a negative zero into a positive one.
    void mix(double number) { mix(std::bit_cast<quint64>(number + 0.0)); }
    void mix(const QString& text) { mix(qHash(text)); }
    void mix(const QByteArray& bytes) { mix(qHash(bytes)); }
    void mix(const QRect& rect) { add(rect.x(), rect.y(), rect.width(), rect.height()); }
    void mix(const QRectF& rect) { add(rect.x(), rect.y(), rect.width(), rect.height()); }

    // Not zero, because a zero mixed into a zero state would leave it unchanged.
    quint64 _value = 0x243F6A8885A308D3;
};

} // namespace kardelo
