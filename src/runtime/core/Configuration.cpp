/*
 * Reads settings files into one table keyed by "section/name" and resolves references when a value
 * is asked for. The table starts out with the file in the application's folder; `load` and `set`
 * write over single entries and leave the others. The typed getters all go through `text`, so they
 * see resolved values and throw for unknown keys.
 */
#include "runtime/core/Configuration.h"

#include "runtime/core/Application.h"
#include "runtime/core/Static.h"

#include <QFile>
#include <QHash>

namespace kardelo {

namespace {

constexpr int MAX_REFERENCES = 32;

// Under [net], the line "query = a=b" is stored as "net/query" with the value "a=b", since only
// the first equals sign splits. A name that comes up again replaces the earlier value.
QHash<QString, QString> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("Cannot read %1: %2").arg(path, file.errorString()));

    QHash<QString, QString> values;
    QString section;
    for (int number = 1; !file.atEnd(); ++number) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';'))
            continue;
        if (line.startsWith('[') && line.endsWith(']'))
            section = line.sliced(1, line.size() - 2);
        else if (line.contains('='))
            values[section + '/' + line.section('=', 0, 0).trimmed()] = line.section('=', 1).trimmed();
        else
            throw Error(QString("%1:%2: expected [section] or name = value").arg(path).arg(number));
    }
    return values;
}

struct Settings {
    QHash<QString, QString> values = readFile(Application::folder() + "/kardelo.ini");
};

Static<Settings> settings;

QString rawValue(const QString& key)
{
    if (!settings->values.contains(key))
        throw Error("There is no setting " + key);
    return settings->values[key];
}

} // namespace

void Configuration::load(const QString& path)
{
    settings->values.insert(readFile(path));
}

void Configuration::set(const QString& key, const QString& value)
{
    settings->values[key] = value;
}

QString Configuration::text(const QString& key)
{
    QString value = rawValue(key);
    // Each round replaces the first reference, and the inserted text may bring further ones for
    // later rounds. The limit ends a circle of references, and it counts replacements, not depth:
    // a value that needs 32 of them is refused as well.
    for (int i = 0; i < MAX_REFERENCES; ++i) {
        const qsizetype start = value.indexOf("${");
        const qsizetype end = value.indexOf('}', start);
        if (start < 0 || end < 0)
            return value;
        // For "${a/b}" at 0, `end` is 5, so the name is the 3 characters from 2 on.
        value.replace(start, end + 1 - start, rawValue(value.sliced(start + 2, end - start - 2)));
    }
    throw Error("The setting " + key + " refers to itself");
}

int Configuration::number(const QString& key)
{
    bool ok = false;
    // Also fails for a number that does not fit an int.
    const int number = text(key).toInt(&ok);
    if (!ok)
        throw Error("The setting " + key + " is not a whole number");
    return number;
}

bool Configuration::flag(const QString& key)
{
    return text(key) == "true";
}

QStringList Configuration::list(const QString& key)
{
    QStringList items = text(key).split(',', Qt::SkipEmptyParts);
    for (QString& item : items)
        item = item.trimmed();
    return items;
}

} // namespace kardelo
