#pragma once

#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/managers/LocaleVO.h"
#include "support/RuntimeTest.h"

#include <QFile>

namespace kardelo {

/// Makes a language of content/langs the current one, for a test that does not start the client.
inline void loadLanguage(const QString& code = "en")
{
    QFile file(RuntimeTest::sourcePath("content/langs/" + code + ".xml"));
    if (!file.open(QIODevice::ReadOnly))
        throw Error("There is no language " + code);
    const auto language = make<LocaleVO>(Xml::parse("<locale><code>" + code + "</code></locale>"));
    language->setDetailedXML(Xml::parse(QString::fromUtf8(file.readAll())));
    LocaleManager::getInstance()->changeCurrentLocale(language);
}

} // namespace kardelo
