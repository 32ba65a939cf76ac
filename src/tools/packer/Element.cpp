/*
 * Reads, removes and formats an element's attributes and writes the element back as XML. Numbers
 * are stored as text and parsed on each read. A failed check throws through fail, so callers go on
 * only with good values.
 */
#include "tools/packer/Element.h"

namespace kardelo::packer {

double Element::number(const QString& name, double fallback) const
{
    if (!has(name))
        return fallback;
    bool isNumber = false;
    const double value = get(name).toDouble(&isNumber);
    // The conversion accepts "inf" and "nan" as numbers, hence the second test.
    if (!isNumber || !std::isfinite(value))
        fail(QString("%1=\"%2\" is not a number").arg(name, get(name)));
    return value;
}

void Element::setNumber(const QString& name, double value)
{
    attributes[name] = formatNumber(value);
}

QMap<QString, QString> Element::take(const QString& names)
{
    QMap<QString, QString> taken;
    for (const QString& name : words(names)) {
        if (has(name))
            taken[name] = attributes.take(name);
    }
    return taken;
}

void Element::allowOnly(const QString& names) const
{
    const QStringList allowed = words(names);
    for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute) {
        if (!allowed.contains(attribute.key()))
            fail(QString("<%1> has no attribute \"%2\"").arg(tag, attribute.key()));
    }
}

void Element::fail(const QString& message) const
{
    QString report = trail.value(0) + ": error: " + message;
    // At most eight uses are listed, to keep reports from deep nesting short.
    for (const QString& use : trail.mid(1, 8))
        report += "\n" + use + ": used here";
    throw ArtError(report);
}

QString Element::toXml() const
{
    QString xml = '<' + tag;
    // The map yields its keys in sorted order, so equal elements give equal text. The lookup of
    // drawings and gradients relies on that.
    for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute)
        xml += ' ' + attribute.key() + "=\"" + attribute->toHtmlEscaped() + '"';
    if (text.isEmpty() && children.empty())
        return xml + "/>";
    // The ampersand goes first, or those of the other replacements would be escaped again.
    xml += '>' + QString(text).replace('&', "&amp;").replace('<', "&lt;").replace("]]>", "]]&gt;");
    for (const Element& child : children)
        xml += child.toXml();
    return xml + "</" + tag + '>';
}

QString formatNumber(double value)
{
    // Adding zero turns a negative zero into a plain one.
    return QString::number(std::round(value * 10'000) / 10'000 + 0.0, 'g', 12);
}

QStringList words(const QString& text)
{
    return text.simplified().split(' ', Qt::SkipEmptyParts);
}

} // namespace kardelo::packer
