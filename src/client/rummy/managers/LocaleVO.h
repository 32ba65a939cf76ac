#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Xml.h"

#include <QHash>

namespace kardelo {

/// One language of the locales list and, once it has been adopted, its document.
class LocaleVO : public Object {
public:
    /// Takes a `locale` element of the list.
    explicit LocaleVO(const Xml& locale);

    const QString& langCode() const { return _langCode; }
    void setLangCode(QString code) { _langCode = std::move(code); }
    const QString& displayName() const { return _displayName; }
    void setDisplayName(QString name) { _displayName = std::move(name); }
    const QString& direction() const { return _direction; }
    void setDirection(QString direction) { _direction = std::move(direction); }

    const Xml& detailedXML() const { return _detailedXML; }
    void setDetailedXML(const Xml& document);

    /// The document's `String` elements of that name.
    std::vector<Xml> entries(const QString& key) const { return _entries.value(key); }
    /// The document's `font` element.
    const Xml& font() const { return _font; }

    /// The first element of that name in a document, be it the root or anywhere below it.
    static Xml findElement(const Xml& document, const QString& name);

private:
    QString _langCode;
    QString _displayName;
    QString _direction;
    Xml _detailedXML;
    Xml _font;
    QHash<QString, std::vector<Xml>> _entries;
};

} // namespace kardelo
