#pragma once

#include "tools/packer/Element.h"

#include <QColor>

namespace kardelo::packer {

/// A colour or a gradient.
struct Paint {
    struct Stop {
        QColor colour;
        double offset = -1;
    };

    /// Empty for top to bottom, or else "across", "diagonal" or "radial".
    QString direction;
    std::vector<Stop> stops;

    bool isSolid() const { return stops.size() == 1; }
    /// The one colour that stands for the paint where a gradient cannot be used.
    QColor solid() const;
};

/// Named colours and gradients, and the notation for writing one in place: "radial white/0.4..gold@0.6..#08402B".
class Palette {
public:
    void define(const QString& name, const Paint& paint) { _paints[name] = paint; }
    /// Reads the paint in an attribute of the element.
    Paint read(const Element& element, const QString& attribute) const;

private:
    Paint readPart(const Element& element, const QString& text) const;

    QMap<QString, Paint> _paints;
};

} // namespace kardelo::packer
