#include "runtime/core/Xml.h"

#include "runtime/core/Error.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace kardelo {

namespace {

constexpr size_t MAX_DEPTH = 100;

} // namespace

struct Xml::Node {
    QString name;
    int line = 0;
    std::vector<Attribute> attributes;
    std::vector<Xml> children;
    /// The text before each child, and after the last one.
    QStringList texts{QString()};
};

Xml Xml::parse(const QString& text)
{
    QXmlStreamReader reader(text.startsWith(QChar::ByteOrderMark) ? text.sliced(1) : text);
    reader.setNamespaceProcessing(false);

    Node document;
    std::vector<Node*> open{&document};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            Xml& element = open.back()->children.emplace_back();
            open.back()->texts.append(QString());
            element._node = std::make_shared<Node>(Node{reader.qualifiedName().toString(), int(reader.lineNumber())});
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element._node->attributes.emplace_back(attribute.qualifiedName().toString(),
                                                       attribute.value().toString());
            open.push_back(element._node.get());
            if (open.size() > MAX_DEPTH)
                reader.raiseError("Elements are nested too deeply.");
        } else if (reader.isEndElement()) {
            open.pop_back();
        } else if (reader.isCharacters()) {
            open.back()->texts.last() += reader.text();
        } else if (reader.isDTD() && !reader.entityDeclarations().isEmpty()) {
            reader.raiseError("Entities may not be declared.");
        }
    }
    if (reader.hasError() || document.children.empty())
        throw Error(QString("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    return document.children.front();
}

const Xml::Node& Xml::node() const
{
    static const Node empty;
    return _node ? *_node : empty;
}

QString Xml::name() const
{
    return node().name;
}

int Xml::line() const
{
    return node().line;
}

bool Xml::hasAttribute(const QString& name) const
{
    return std::ranges::find(attributes(), name, &Attribute::first) != attributes().end();
}

QString Xml::attribute(const QString& name, const QString& fallback) const
{
    const auto found = std::ranges::find(attributes(), name, &Attribute::first);
    return found != attributes().end() ? found->second : fallback;
}

const std::vector<Xml::Attribute>& Xml::attributes() const
{
    return node().attributes;
}

QString Xml::text() const
{
    return node().texts.join(QString());
}

const std::vector<Xml>& Xml::children() const
{
    return node().children;
}

std::vector<Xml> Xml::children(const QString& name) const
{
    std::vector<Xml> found;
    std::ranges::copy_if(children(), std::back_inserter(found), [&](const Xml& child) { return child.name() == name; });
    return found;
}

Xml Xml::child(const QString& name) const
{
    const auto found = std::ranges::find(children(), name, &Xml::name);
    return found != children().end() ? *found : Xml();
}

std::vector<Xml> Xml::descendants(const QString& name) const
{
    std::vector<Xml> found;
    for (const Xml& child : children()) {
        if (child.name() == name)
            found.push_back(child);
        std::ranges::move(child.descendants(name), std::back_inserter(found));
    }
    return found;
}

QString Xml::toString() const
{
    if (!_node)
        return {};
    QString out = '<' + name();
    for (const auto& [key, value] : attributes())
        out += ' ' + key + "=\"" + value.toHtmlEscaped().replace('\n', "&#10;") + '"';
    if (children().empty() && text().isEmpty())
        return out + "/>";

    out += '>' + _node->texts.first().toHtmlEscaped();
    for (size_t i = 0; i < children().size(); ++i)
        out += children()[i].toString() + _node->texts[qsizetype(i) + 1].toHtmlEscaped();
    return out + "</" + name() + '>';
}

} // namespace kardelo
