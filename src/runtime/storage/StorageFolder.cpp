/*
 * Maps a free-form name to one file in the configured folder, and reads or writes that file whole.
 * Reading, writing, removing and testing all go through pathOf, so one name reaches the same file
 * in each of them. The text variants only convert to and from UTF-8.
 */
#include "runtime/storage/StorageFolder.h"

#include "runtime/core/Configuration.h"
#include "runtime/core/Digest.h"
#include "runtime/core/Error.h"

#include <QDir>
#include <QSaveFile>

namespace kardelo {

namespace {

constexpr int LONGEST_FILE_NAME = 200;

QDir folder()
{
    return Configuration::text("device/storage");
}

QString fileNameOf(const QString& name)
{
    // The slash is escaped too, so "a/b" becomes the single file name "a%2Fb".
    const QString escaped = QString::fromLatin1(name.toUtf8().toPercentEncoding());
    // Dots are not escaped, so "." and ".." would still name directories. They take the digest, as
    // do empty and overlong names.
    const bool isUsable = !escaped.isEmpty() && !escaped.startsWith('.') && escaped.size() <= LONGEST_FILE_NAME;
    // Escaping never leaves a "+", so the two kinds of name cannot meet.
    return isUsable ? escaped : '+' + md5Hex(name);
}

} // namespace

QString StorageFolder::pathOf(const QString& name)
{
    return folder().filePath(fileNameOf(name));
}

bool StorageFolder::exists(const QString& name)
{
    return QFile::exists(pathOf(name));
}

std::optional<QByteArray> StorageFolder::read(const QString& name)
{
    QFile file(pathOf(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void StorageFolder::write(const QString& name, const QByteArray& bytes)
{
    folder().mkpath(folder().absolutePath());
    QSaveFile file(pathOf(name));
    // Permissions are narrowed before the first byte is written. A failed step ends the chain
    // before commit, which leaves the earlier file in place.
    const bool isWritten = file.open(QIODevice::WriteOnly) &&
                           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                           file.write(bytes) == bytes.size() && file.commit();
    if (!isWritten)
        throw Error(QString("Cannot write %1: %2").arg(file.fileName(), file.errorString()));
}

void StorageFolder::remove(const QString& name)
{
    QFile::remove(pathOf(name));
}

std::optional<QString> StorageFolder::readText(const QString& name)
{
    const auto bytes = read(name);
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

void StorageFolder::writeText(const QString& name, const QString& text)
{
    write(name, text.toUtf8());
}

} // namespace kardelo
