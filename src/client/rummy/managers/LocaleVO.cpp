/*
 * Takes a language's code, name and direction from the list, and later groups its document's
 * entries by name for quick lookup.
 */
#include "client/rummy/managers/LocaleVO.h"

namespace kardelo {

LocaleVO::LocaleVO(const Xml& locale)
    : _langCode(locale.child("code").text().trimmed()),
      _displayName(locale.child("name").text().trimmed()),
      _direction(locale.child("direction").text().trimmed())
{
}

void LocaleVO::setDetailedXML(const Xml& document)
{
    _detailedXML = document;
    _font = findElement(document, "font");
    // Without this, adopting the language again would double its entries, and getString() would
    // join each text twice.
    _entries.clear();
    for (const Xml& data : document.descendants("data")) {
        for (const Xml& entry : data.children("String"))
            _entries[entry.attribute("name")].push_back(entry);
    }
}

Xml LocaleVO::findElement(const Xml& document, const QString& name)
{
    if (document.name() == name)
        return document;
    const auto found = document.descendants(name);
    return found.empty() ? Xml() : found.front();
}

} // namespace kardelo
