/*
 * Serves files from one folder on disk. answer() reads the file asked for or, when a PNG is
 * missing, draws it from an SVG and keeps the result in memory. Both ways go through read(), which
 * holds the check that a path stays inside the folder.
 */
#include "localserver/web/ContentFolder.h"

#include "runtime/core/Error.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace kardelo::server {

namespace {

QByteArray contentTypeOf(const QString& path)
{
    constexpr std::pair<const char*, const char*> TYPES[] = {
        {".xml", "application/xml"}, {".json", "application/json"},         {".png", "image/png"},
        {".svg", "image/svg+xml"},   {".html", "text/html; charset=utf-8"}, {".css", "text/css"},
    };
    // Endings are compared with regard to case, so "A.PNG" goes out as plain bytes.
    for (const auto& [ending, type] : TYPES) {
        if (path.endsWith(ending))
            return type;
    }
    return "application/octet-stream";
}

} // namespace

ContentFolder::ContentFolder(const QString& folder) : _root(QFileInfo(folder).canonicalFilePath())
{
    // The canonical path is empty when the folder does not exist.
    if (_root.isEmpty())
        throw Error("There is no content folder at " + folder);
}

WebAnswer ContentFolder::answer(const QString& path)
{
    auto bytes = read(path);
    // "a/b.png" becomes "a/b.svg", but the content type still follows the path that was asked for.
    if (!bytes && path.endsWith(".png"))
        bytes = drawPicture(path.chopped(3) + "svg");
    return bytes ? WebAnswer{200, *bytes, contentTypeOf(path)} : WebAnswer::notFound();
}

std::optional<QByteArray> ContentFolder::read(const QString& path) const
{
    if (path.contains(QChar::Null))
        return {};
    // The canonical path has neither ".." nor links left in it.
    const QFileInfo info(_root + '/' + path);
    QFile file(info.canonicalFilePath());
    // The slash matters: without it, a root "/srv/web" would also let "/srv/web2/x" through. A
    // missing file has an empty canonical path and fails here too.
    if (!file.fileName().startsWith(_root + '/') || !info.isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList ContentFolder::baseNames(const QString& subfolder) const
{
    QStringList names;
    for (const QFileInfo& file : QDir(_root + '/' + subfolder).entryInfoList(QDir::Files, QDir::Name))
        names.append(file.completeBaseName());
    return names;
}

std::optional<QByteArray> ContentFolder::drawPicture(const QString& svgPath)
{
    // Cleaned, so that "a/./b.svg" and "a/b.svg" share one picture.
    const QString key = QDir::cleanPath(svgPath);
    if (_pictures.contains(key))
        return _pictures[key];

    const auto svg = read(svgPath);
    if (!svg)
        return {};
    QSvgRenderer renderer(*svg);
    if (!renderer.isValid())
        return {};

    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();

    QBuffer png;
    image.save(&png, "PNG");
    // Kept for the life of this object, so a later change to the SVG does not show.
    return _pictures[key] = png.data();
}

} // namespace kardelo::server
