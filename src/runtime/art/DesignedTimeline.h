#pragma once

#include "runtime/art/BundleFormat.h"
#include "runtime/art/ClipClass.h"
#include "runtime/display/Timeline.h"

#include <QMap>

namespace kardelo {

class Xml;

/// The timeline of a clip that was read from a bundle.
class DesignedTimeline : public Timeline {
public:
    /// Reads the frames, labels and stops. The children are added one by one, from the bottom up.
    explicit DesignedTimeline(const Xml& clip);
    /// Reads where the child stands on which frames.
    void addChild(const Xml& child, ClipClass::Factory create);

    QString name() const override { return _name; }
    int frameCount() const override { return _frameCount; }
    std::vector<Placement> placements(int frame) const override;
    Ref<DisplayObject> createChild(int id) const override { return _children.at(size_t(id)).create(); }
    QString labelAt(int frame) const override { return _labels.value(frame); }
    bool stopsAt(int frame) const override;

private:
    struct Key {
        int frame;
        Placement placement;
        /// The curve on the way to this key, from 0 to 1.
        double (*ease)(double);
    };

    struct Child {
        ClipClass::Factory create;
        /// Empty for every frame.
        std::vector<FrameRange> frames;
        /// Never empty, and in rising order.
        std::vector<Key> keys;

        Placement placementAt(int frame) const;
    };

    QString _name;
    int _frameCount;
    std::vector<FrameRange> _stops;
    QMap<int, QString> _labels;
    std::vector<Child> _children;
};

} // namespace kardelo
