#pragma once

#include "runtime/display/MovieClip.h"

#include <QStringList>

namespace kardelo {

/// A row of overlapping tabs. A tap raises a bubbling event whose type is the tab's name. No screen uses it at present.
class GiftSystemTabNavigator : public Sprite {
public:
    /// Each tab covers `gap` of the next. With a `buttonWidth` the tabs are those of a profile, and that wide.
    GiftSystemTabNavigator(const QStringList& names, double gap, double buttonWidth = 0);

private:
    void select(const QString& name);

    Ref<MovieClip> _selectedTab;
};

} // namespace kardelo
