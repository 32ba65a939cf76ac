#pragma once

#include "tools/packer/Drawings.h"

namespace kardelo::packer {

/// Checks one expanded clip or button and reduces it to the few elements that a bundle knows.
class ClipCompiler {
public:
    ClipCompiler(const Palette& palette, Drawings& drawings) : _palette(palette), _drawings(drawings) {}

    Element compile(Element object) const;

private:
    using Elements = std::vector<Element>;

    Element compileContainer(Element container) const;
    Element compileText(Element text) const;
    Element compileDrawing(Element drawing) const;
    Elements compileChildren(Elements children) const;
    void compilePlacement(Element& object) const;
    void resolveColour(Element& element, const QString& attribute) const;

    const Palette& _palette;
    Drawings& _drawings;
};

} // namespace kardelo::packer
