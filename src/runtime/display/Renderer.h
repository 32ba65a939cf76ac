#pragma once

#include "runtime/display/DrawList.h"

#include <QRegion>

namespace kardelo {

class Stage;

/// Paints a stage, and works out which pixels differ from one picture to the next. Everything is in device pixels.
class Renderer {
public:
    /// Takes a new look at the stage and returns what has changed since the last look.
    QRegion update(const Stage& stage, double deviceScale = 1);
    /// Paints a part of the last look. The stage must not have changed since.
    void paint(QPainter& painter, const QRegion& region) const;

    /// Brings a picture of the stage up to date, and returns what had to be painted.
    QRegion render(const Stage& stage, QImage& picture, double deviceScale = 1);

private:
    /// What is remembered of an item, to tell whether the next picture has it too.
    struct Trace {
        quint64 signature;
        QRect shown;
    };

    static QRegion difference(const std::vector<Trace>& before, const std::vector<Trace>& after);

    std::optional<DrawList> _list;
    std::vector<Trace> _traces;
    QRect _viewport;
    Color _background = 0;
};

} // namespace kardelo
