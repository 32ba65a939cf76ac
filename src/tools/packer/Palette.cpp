/*
 * Reads the notation for paints into colour stops. Palette::read() splits off the direction and
 * the stops, and readPart() turns each piece into a named paint or a "#" colour and applies its
 * opacity.
 */
#include "tools/packer/Palette.h"

namespace kardelo::packer {

namespace {

/// Cuts a trailing "/0.5" or "@0.5" off the text.
std::optional<double> takeFraction(const Element& element, QString& text, QChar sign)
{
    const qsizetype at = text.lastIndexOf(sign);
    if (at < 0)
        return std::nullopt;
    bool isNumber = false;
    const double value = text.mid(at + 1).toDouble(&isNumber);
    // Written as a negated range so that NaN fails too.
    if (!isNumber || !(value >= 0 && value <= 1))
        element.fail('"' + text + "\" needs a number from 0 to 1 after the " + sign);
    text.truncate(at);
    return value;
}

} // namespace

QColor Paint::solid() const
{
    if (isSolid())
        return stops.front().colour;
    // Averages the first and last stops only, whatever lies between; red 200 and 100 give 150.
    const QColor a = stops.front().colour;
    const QColor b = stops.back().colour;
    return {(a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2, a.alpha()};
}

Paint Palette::read(const Element& element, const QString& attribute) const
{
    QStringList parts = words(element.get(attribute));
    QString direction;
    if (parts.size() == 2 && words("across diagonal radial").contains(parts[0]))
        direction = parts.takeFirst();

    const QStringList stops = parts.join(' ').split("..");
    Paint paint;
    if (stops.size() == 1) {
        paint = readPart(element, stops[0]);
    } else {
        for (QString stop : stops) {
            const double evenOffset = double(paint.stops.size()) / double(stops.size() - 1);
            const double offset = takeFraction(element, stop, '@').value_or(evenOffset);
            paint.stops.push_back({readPart(element, stop).solid(), offset});
        }
    }
    // Replaces the direction that a named gradient brings along.
    if (!direction.isEmpty())
        paint.direction = direction;
    return paint;
}

Paint Palette::readPart(const Element& element, const QString& text) const
{
    QString name = text;
    const double opacity = takeFraction(element, name, '/').value_or(1);
    Paint paint = _paints.value(name);
    if (paint.stops.empty()) {
        if (!name.startsWith('#') || !QColor::isValidColorName(name))
            element.fail("there is no colour \"" + name + '"');
        paint.stops = {{QColor::fromString(name)}};
    }
    // Multiplies, so "/0.5" on a stop of opacity 0.4 gives 0.2. The paint is a copy, and the
    // palette keeps its own.
    for (Paint::Stop& stop : paint.stops)
        stop.colour.setAlphaF(float(stop.colour.alphaF() * opacity));
    return paint;
}

} // namespace kardelo::packer
