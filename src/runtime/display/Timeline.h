#pragma once

#include "runtime/display/DisplayObject.h"

namespace kardelo {

/// Where one child stands on one frame.
struct Placement {
    /// A child with the same id on two frames is the same object on both.
    int id = 0;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
};

/// The design of a clip, which all its instances share. Frames count from 1.
///
/// A new child gets its whole placement. One that stays gets only the properties that differ between the two frames,
/// so it keeps whatever the game has done to the others.
class Timeline {
public:
    virtual ~Timeline() = default;

    /// What the designer has called the clip, or "".
    virtual QString name() const { return {}; }
    virtual int frameCount() const = 0;
    /// The children of a frame, from bottom to top.
    virtual std::vector<Placement> placements(int frame) const = 0;
    /// Makes the child of a placement, with its name and everything else that a placement does not say.
    virtual Ref<DisplayObject> createChild(int id) const = 0;
    /// Called for every child on every frame that is shown, for whatever else changes from frame to frame.
    virtual void updateChild(DisplayObject& /*child*/, int /*id*/, int /*frame*/) const {}

    /// The label that is set on exactly this frame, or "".
    virtual QString labelAt(int /*frame*/) const { return {}; }
    /// Whether a clip stops on reaching this frame. A clip that does not stop at frame 1 plays from its creation.
    virtual bool stopsAt(int /*frame*/) const { return false; }
    /// Where a playing clip goes next; by default it loops.
    virtual int frameAfter(int frame) const { return frame < frameCount() ? frame + 1 : 1; }
};

} // namespace kardelo
