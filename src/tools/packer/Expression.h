#pragma once

#include <QMap>
#include <QString>

namespace kardelo::packer {

using Variables = QMap<QString, QString>;

/// Replaces every "{name}" by its value and every "{w / 2 - 4}" by its result. "{{" is a brace. Throws on a mistake.
QString substitute(const QString& text, const Variables& variables);

/// False for "", "0" and "false".
bool isTrue(const QString& value);

} // namespace kardelo::packer
