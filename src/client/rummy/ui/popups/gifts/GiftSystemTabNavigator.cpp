/*
 * Builds a row of overlapping tabs and keeps the chosen one in front. A tap leads to `select`,
 * which moves the highlight and raises the event. The names must differ, because they serve both
 * to find a tab and as event types.
 */
#include "client/rummy/ui/popups/gifts/GiftSystemTabNavigator.h"

#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr Color SELECTED_TEXT = 0xFFFFFF;
constexpr Color RESTING_TEXT = 0xA3AFC6;

Ref<MovieClip> makeTab(double buttonWidth)
{
    if (buttonWidth <= 0)
        return RummyEmbeddedAssets::Nav_Tab_Gift->create<MovieClip>();

    const auto tab = RummyEmbeddedAssets::Nav_Tab_Player_Profile->create<MovieClip>();
    tab->child("btn")->setWidth(buttonWidth);
    tab->child("txt")->setWidth(buttonWidth);
    return tab;
}

void showSelected(const Ref<MovieClip>& tab, bool isSelected)
{
    tab->child<MovieClip>("btn")->gotoAndStop(isSelected ? 2 : 1);
    tab->child<TextField>("txt")->setTextColor(isSelected ? SELECTED_TEXT : RESTING_TEXT);
}

} // namespace

GiftSystemTabNavigator::GiftSystemTabNavigator(const QStringList& names, double gap, double buttonWidth)
{
    // Built from last to first, so that each tab lies over the one to its right and the loop ends
    // with the first tab in `_selectedTab`.
    for (int i = int(names.size()) - 1; i >= 0; --i) {
        const auto tab = addChild(makeTab(buttonWidth));
        tab->setName(names[i]);
        tab->child<TextField>("txt")->setText(names[i]);
        // With tabs 100 wide and a gap of 10, they stand at 0, 90 and 180.
        tab->setX(i * (tab->width() - gap));
        tab->addEventListener(PointerEvent::TAP, this, [this, name = names[i]] { select(name); });
        showSelected(tab, i == 0);
        _selectedTab = tab;
    }
}

void GiftSystemTabNavigator::select(const QString& name)
{
    showSelected(_selectedTab, false);
    // Adding the tab again brings it in front of its neighbours.
    _selectedTab = addChild(getChildByName(name).cast<MovieClip>());
    showSelected(_selectedTab, true);
    dispatchEvent(Event(name, true));
}

} // namespace kardelo
