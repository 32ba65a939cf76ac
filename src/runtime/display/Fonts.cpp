#include "runtime/display/Fonts.h"

#include "runtime/core/Static.h"

#include <QFontDatabase>
#include <QHash>

namespace kardelo {

namespace {

Static<QHash<QString, QString>> registeredFamilies;

} // namespace

void Fonts::registerFont(const QString& name, const QByteArray& bytes)
{
    const QStringList found = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(bytes));
    if (found.isEmpty())
        throw Error(QString("The bytes of \"%1\" are not a font").arg(name));
    registeredFamilies->insert(name, found.first());
}

bool Fonts::isRegistered(const QString& name)
{
    return registeredFamilies->contains(name);
}

QStringList Fonts::families(const QString& name)
{
    QStringList result{"Noto Sans", "Noto Sans Devanagari"};
    if (isRegistered(name))
        result.prepend(registeredFamilies->value(name));
    result.removeDuplicates();
    return result;
}

} // namespace kardelo
