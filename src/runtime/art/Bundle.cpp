/*
 * Parses a whole bundle at construction into three maps keyed by linkage name, so that later
 * lookups touch neither the file nor the XML. ClassReader turns the designed classes into
 * factories, while fonts and sounds are kept as decoded bytes. Both ways of reading from the
 * application folder go through readAsset().
 */
#include "runtime/art/Bundle.h"

#include "runtime/art/BundleFormat.h"
#include "runtime/art/ClassReader.h"
#include "runtime/core/Application.h"
#include "runtime/core/Static.h"
#include "runtime/display/MovieClip.h"

#include <QFile>

namespace kardelo {

namespace {

QMap<QString, QByteArray> readFiles(const Xml& bundle, const QString& tag)
{
    QMap<QString, QByteArray> files;
    // Of two files with the same name, the later one stays.
    for (const Xml& file : bundle.children(tag))
        files[file.attribute("name")] = QByteArray::fromBase64(file.text().toLatin1());
    return files;
}

Ref<Bundle> readAsset(const QString& name)
{
    QFile file(Application::folder() + "/assets/" + name + Bundle::EXTENSION);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Cannot read " + file.fileName());
    return make<Bundle>(file.readAll());
}

} // namespace

Bundle::Bundle(const QByteArray& bytes)
{
    const Xml root = Xml::parse(QString::fromUtf8(bytes));
    if (root.name() != "bundle" || root.attribute("version") != BUNDLE_VERSION)
        throw Error("This is not a bundle of a known version");

    ClassReader reader(root);
    for (const QString& name : reader.classNames())
        _classes[name] = make<ClipClass>(name, reader.factoryOf(name));
    _fonts = readFiles(root, "font");
    _sounds = readFiles(root, "sound");
}

Ref<Bundle> Bundle::embedded()
{
    static Static<Ref<Bundle>> bundle;
    // If reading throws, the reference stays empty and the next call tries again.
    if (!*bundle)
        *bundle = readAsset("Embedded");
    return *bundle;
}

Ref<Bundle> Bundle::readFromApplication(const QString& name)
{
    return readAsset("mobile/" + name);
}

Ref<MovieClip> Bundle::createRoot() const
{
    const Ref<ClipClass> root = findClass(ROOT_CLASS);
    return root ? root->create() : make<MovieClip>();
}

} // namespace kardelo
