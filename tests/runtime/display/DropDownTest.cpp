/*
 * Drives a drop-down through taps and drags on the stage, and checks its selection, its change
 * events and what it shows. The fixture counts the changes, so a test can tell a real change from
 * a tap that leaves the selection as it was.
 */
#include "runtime/display/DropDown.h"

#include "support/StageTest.h"

namespace kardelo {
namespace {

class DropDownTest : public StageTest {
protected:
    DropDownTest()
    {
        picker->setEntries({{"One", 10}, {"Two", 20}, {"Three", 30}, {"Four", 40, "4"}});
        picker->addEventListener(Event::CHANGE, this, [this] { ++changes; });
    }

    Ref<DropDown> picker = stage()->addChild(make<DropDown>(120, 30));
    int changes = 0;
};

TEST_F(DropDownTest, ReportsOnlyAChangeAndClosesOnAnyTap)
{
    // The second round picks the entry that is already selected, so the count stays at 1. The
    // closed picker shows the short text "4" in place of "Four".
    for (int round = 0; round < 2; ++round) {
        tap(picker);
        tapText("Four");
        EXPECT_EQ(visibleTexts(), QStringList{"4"});
        EXPECT_EQ(changes, 1);
    }
    tap(picker);
    tap(QPointF(500, 500));
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->selectedIndex(), 3);
    EXPECT_THROW(picker->setSelectedIndex(4), Error);

    tap(picker);
    picker->removeFromParent();
    EXPECT_EQ(stage()->numChildren(), 0);
}

TEST_F(DropDownTest, ALongListIsDraggedWithoutPickingAndStaysOnTheScreen)
{
    picker->setRowCount(2);
    picker->setPosition(900, 600);
    tap(picker);
    // The list moves up by one row and nothing is picked. The same spot is tapped next and now
    // shows index 2, the lower of the two visible rows.
    drag({900, 630}, {900, 630 - DropDown::ROW_HEIGHT});
    EXPECT_TRUE(picker->isOpen());
    EXPECT_EQ(changes, 0);
    tap(QPointF(900, 630));
    EXPECT_EQ(picker->selectedIndex(), 2);
}

} // namespace
} // namespace kardelo
