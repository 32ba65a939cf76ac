#pragma once

#include "runtime/art/ClipClass.h"
#include "runtime/core/Xml.h"

#include <QMap>

#include <memory>

namespace kardelo {

class SvgDocument;

/// Turns the classes of a bundle into factories. All checking happens here, so that making an instance cannot fail.
class ClassReader {
public:
    explicit ClassReader(const Xml& bundle);

    QStringList classNames() const { return _definitions.keys(); }
    ClipClass::Factory factoryOf(const QString& name) { return readClass(name, 0).create; }

private:
    /// A factory, with the size of what it makes.
    struct Design {
        ClipClass::Factory create;
        int objectCount = 1;
        int depth = 1;
    };

    Design readClass(const QString& name, int depth);
    Design readObject(const Xml& xml, int depth);
    Design readBareObject(const Xml& xml, int depth);
    Design readClip(const Xml& xml, int depth);
    Design readButton(const Xml& xml, int depth);
    Design readUse(const Xml& xml, int depth);
    Design readShape(const Xml& xml) const;

    std::vector<std::shared_ptr<const SvgDocument>> _drawings;
    QMap<QString, Xml> _definitions;
    /// A class that is still being read has an entry without a factory.
    QMap<QString, Design> _designs;
};

} // namespace kardelo
