#pragma once

#include "faults/monkey/Chance.h"
#include "runtime/display/DisplayObject.h"

namespace kardelo {

/// Finds what can be touched on the screen, and prefers what has been touched least.
class Controls {
public:
    struct Target {
        /// The popup and the control, such as "SettingsPopup/btnClose". Like items of a list share a name.
        QString name;
        QPointF point;
    };
    using Filter = std::function<bool(const QString& name)>;

    explicit Controls(Chance& chance) : _chance(chance) {}

    /// None when nothing within reach listens to the pointer.
    std::optional<Target> choose(const Filter& isWanted = {});
    /// A point at which a touch would reach the object; none when a few tries find none.
    std::optional<QPointF> pointOn(const Ref<DisplayObject>& object);

    int touchedCount() const { return int(_touches.size()); }

private:
    using Groups = std::map<QString, std::vector<Ref<DisplayObject>>>;

    Groups::iterator pickGroup(Groups& groups);
    double weightOf(const QString& name) const;

    Chance& _chance;
    QMap<QString, int> _touches;
};

} // namespace kardelo
