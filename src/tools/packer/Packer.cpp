/*
 * Turns art files into the XML text of one bundle. pack() first lets an Expander learn the theme,
 * then reads each art file with a copy of it, embeds fonts and sounds, and compiles the other
 * elements to clips. Only when all files are read does it check the references between clips and
 * write the parts out. A mistake stops the whole run.
 */
#include "tools/packer/Packer.h"

#include "runtime/art/BundleFormat.h"
#include "tools/packer/ClipCompiler.h"
#include "tools/packer/Expander.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kardelo::packer {

namespace {

using Classes = QMap<QString, Element>;

/// Checks that every clip that `element` uses exists, and is none of those that contain it.
void checkUses(const Element& element, const Classes& classes, const QStringList& containers)
{
    if (element.tag == "use") {
        const QString name = element.get("clip");
        const auto used = classes.find(name);
        if (used == classes.end())
            element.fail("this bundle has no clip \"" + name + '"');
        if (containers.contains(name))
            element.fail("the clip \"" + name + "\" includes itself");
        // The list holds only the chain of clips that leads here, so one clip may stand twice side
        // by side, while A in B in A is caught. That also ends the recursion.
        checkUses(*used, classes, containers + QStringList(name));
    }
    for (const Element& child : element.children)
        checkUses(child, classes, containers);
}

Element embedFile(Element element, const QString& artFile)
{
    element.allowOnly("name file");
    // The path is relative to the art file, not to the working directory. Taking the attribute out
    // keeps it from reaching the bundle.
    QFile file(QFileInfo(artFile).dir().filePath(element.attributes.take("file")));
    if (!file.open(QIODevice::ReadOnly))
        element.fail("there is no file " + file.fileName());
    element.text = QString::fromLatin1(file.readAll().toBase64());
    return element;
}

} // namespace

QStringList artFilesIn(const QString& path)
{
    const QDir folder(path);
    QStringList paths;
    for (const QString& name : folder.entryList({"*.xml"}, QDir::Files, QDir::Name))
        paths.append(folder.filePath(name));
    return paths;
}

QByteArray pack(const QStringList& themeFiles, const QStringList& artFiles)
{
    Expander theme;
    for (const QString& path : themeFiles) {
        for (const Element& element : theme.read(path))
            element.fail("the theme holds only colours, styles and templates");
    }

    Element bundle{.tag = "bundle", .attributes = {{"version", BUNDLE_VERSION}}};
    Drawings drawings;
    Classes classes;
    for (const QString& path : artFiles) {
        // A fresh copy for each file keeps the definitions of one art file out of the next.
        Expander expander = theme;
        for (Element& element : expander.read(path)) {
            const QString name = element.get("name");
            if (name.isEmpty())
                element.fail('<' + element.tag + "> needs a linkage name here");
            if (classes.contains(name))
                element.fail('"' + name + "\" is already defined at " + classes[name].trail.value(0));
            if (element.tag == "font" || element.tag == "sound")
                bundle.children.push_back(embedFile(std::move(element), path));
            else
                classes[name] = ClipCompiler(expander.palette(), drawings).compile(std::move(element));
        }
    }

    // The drawings are shared by the compilers of all files, so they are collected after the last
    // one.
    bundle.children.insert(bundle.children.end(), drawings.all().begin(), drawings.all().end());
    for (const Element& definition : std::as_const(classes)) {
        // This has to wait until every clip is known, since a clip may use one from a later file.
        checkUses(definition, classes, {definition.get("name")});
        bundle.children.push_back(definition);
    }
    return bundle.toXml().toUtf8();
}

} // namespace kardelo::packer
