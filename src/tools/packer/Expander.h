#pragma once

#include "runtime/core/Xml.h"
#include "tools/packer/Expression.h"
#include "tools/packer/Palette.h"

namespace kardelo::packer {

/// Reads art files: learns their colours, styles and templates, and writes out whatever uses them in full.
///
/// A copy knows all that the original knew, so each file starts from a copy that has read the theme.
class Expander {
public:
    /// Returns the top-level elements that are not definitions.
    std::vector<Element> read(const QString& path);

    const Palette& palette() const { return _palette; }

private:
    using Elements = std::vector<Element>;

    struct Template {
        Xml body;
        QString path;
    };

    struct Scope {
        QString path;
        Variables variables;
        QStringList trail;
        /// What stood inside the use of the template that is being expanded.
        const Elements* content = nullptr;
        /// There <text> and "style" are SVG's own.
        bool isInSvg = false;
    };

    bool define(const Xml& xml, const Scope& scope);
    Elements expandChildren(const Xml& parent, Scope scope) const;
    Elements expand(const Xml& xml, Scope& scope) const;
    Elements expandRepeat(const Xml& xml, const Element& repeat, Scope scope) const;
    Elements expandTemplate(const Template& definition, Element use) const;
    void loadSvgFile(Element& svg, const Scope& scope) const;
    void applyStyles(Element& element) const;

    Palette _palette;
    Variables _constants;
    QMap<QString, Template> _templates;
    /// Default attributes, by tag and style name.
    QMap<std::pair<QString, QString>, QMap<QString, QString>> _styles;
};

} // namespace kardelo::packer
