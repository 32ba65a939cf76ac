#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace kardelo {

/// One element of an XML document that was read. Copies are cheap.
///
/// Asking for what is absent gives an empty element or text, so `root.child("font").child("path").text()` is safe.
class Xml {
public:
    using Attribute = std::pair<QString, QString>;

    Xml() = default;

    /// Gives the root element. Throws an `Error` that begins "line N: " when the text is malformed, nested too
    /// deeply or declares entities.
    static Xml parse(const QString& text);

    explicit operator bool() const { return _node != nullptr; }

    /// With its prefix, if it has one.
    QString name() const;
    /// The line on which the start tag ends, counted from 1.
    int line() const;

    bool hasAttribute(const QString& name) const;
    QString attribute(const QString& name, const QString& fallback = {}) const;
    /// In document order.
    const std::vector<Attribute>& attributes() const;

    /// The element's own text, exactly as written; that of its child elements is not included.
    QString text() const;

    const std::vector<Xml>& children() const;
    std::vector<Xml> children(const QString& name) const;
    /// The first child of that name.
    Xml child(const QString& name) const;
    /// Every element of that name below this one, in document order.
    std::vector<Xml> descendants(const QString& name) const;

    /// The element written back as XML.
    QString toString() const;

private:
    struct Node;

    const Node& node() const;

    std::shared_ptr<Node> _node;
};

} // namespace kardelo
