#pragma once

#include <QByteArray>
#include <QStringList>

namespace kardelo::packer {

/// The paths of the art files in a folder, in order of their names.
QStringList artFilesIn(const QString& path);

/// The bundle that the given art files make, each read after the theme's files. Throws an `ArtError` on a mistake.
QByteArray pack(const QStringList& themeFiles, const QStringList& artFiles);

} // namespace kardelo::packer
