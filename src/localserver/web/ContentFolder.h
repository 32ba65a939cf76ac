#pragma once

#include "localserver/web/WebMessages.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace kardelo::server {

/// The files that the web services hand out. Nothing outside the folder can be reached through it.
class ContentFolder {
public:
    explicit ContentFolder(const QString& folder);

    /// The file at a relative path. A missing ".png" is drawn from the ".svg" of the same name, at that one's size.
    WebAnswer answer(const QString& path);
    std::optional<QByteArray> read(const QString& path) const;
    /// The names, without their endings, of the files in a subfolder, sorted.
    QStringList baseNames(const QString& subfolder) const;

private:
    std::optional<QByteArray> drawPicture(const QString& svgPath);

    QString _root;
    QHash<QString, QByteArray> _pictures;
};

} // namespace kardelo::server
