#pragma once

#include "tools/packer/Palette.h"

#include <QHash>

namespace kardelo::packer {

/// Turns runs of drawing elements into measured SVG documents, and keeps each distinct one once.
class Drawings {
public:
    /// Whether the element and all that is in it is plain, unnamed, unmoving drawing.
    static bool isPlain(const Element& element);
    static bool isDrawingTag(const QString& tag);

    /// Returns the number by which a bundle refers to the drawing.
    int add(const std::vector<Element>& elements, const Palette& palette);
    const std::vector<Element>& all() const { return _drawings; }

private:
    std::vector<Element> _drawings;
    QHash<QString, int> _numbers;
};

} // namespace kardelo::packer
