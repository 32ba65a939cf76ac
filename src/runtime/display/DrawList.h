#pragma once

#include "runtime/display/DrawItem.h"

#include <span>

namespace kardelo {

class DisplayObject;

/// A display tree, flattened into items from bottom to top. It can be painted only while the tree is unchanged.
///
/// Every object's origin is moved to the nearest whole pixel, counted from its parent's. A raster therefore stays
/// valid wherever its object goes, and the parts of a moving object keep their distances.
class DrawList {
public:
    /// `matrix` takes the place of the root's own, and leads to the pixels of `viewport`.
    DrawList(const DisplayObject& root, const Matrix& matrix, const QRect& viewport, bool smoothsBitmaps = false);

    const std::vector<DrawItem>& items() const { return _items; }
    void paint(QPainter& painter, const QRect& area) const;

private:
    void addChild(const DisplayObject& child, const Matrix& parentMatrix);
    void addObject(const DisplayObject& object, const Matrix& matrix, std::vector<DrawItem> mask = {});
    void addContent(const Content& content, const Matrix& matrix);
    std::vector<DrawItem> maskItems(const DisplayObject& masked, const Matrix& parentMatrix);
    bool isWorthCaching(size_t first) const;
    void mergeIntoLayer(size_t first, Effects effects, std::vector<DrawItem> mask);
    std::span<DrawItem> itemsFrom(size_t first) { return std::span(_items).subspan(first); }
    QRect limited(const QRect& rect, int margin) const;

    QRect _viewport;
    bool _smoothsBitmaps;
    std::vector<DrawItem> _items;
};

} // namespace kardelo
