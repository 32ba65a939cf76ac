/*
 * Keeps one table from registered names to font families, filled by registerFont and read when the
 * families for a text are listed.
 */
#include "runtime/display/Fonts.h"

#include "runtime/core/Static.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>

namespace kardelo {

namespace {

Static<QHash<QString, QString>> registeredFamilies;

} // namespace

void Fonts::registerFont(const QString& name, const QByteArray& bytes)
{
    const QStringList found = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(bytes));
    // Bytes that Qt rejects give the id -1, which has no families, so this one check covers that
    // failure too.
    if (found.isEmpty())
        throw Error(QString("The bytes of \"%1\" are not a font").arg(name));
    registeredFamilies->insert(name, found.first());
}

bool Fonts::isRegistered(const QString& name)
{
    return registeredFamilies->contains(name);
}

QStringList Fonts::families(const QString& name, QStringView text)
{
    QStringList result{"Noto Sans", "Noto Sans Devanagari"};
    // The text engine logs a warning when it is first offered a font that cannot shape the script.
    if (std::ranges::any_of(text, [](QChar character) { return character.script() == QChar::Script_Devanagari; }))
        result.swapItemsAt(0, 1);
    if (isRegistered(name))
        result.prepend(registeredFamilies->value(name));
    // A name registered for one of the two fallback families would list it twice; the first place,
    // at the front, is kept.
    result.removeDuplicates();
    return result;
}

} // namespace kardelo
