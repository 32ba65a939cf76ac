/*
 * Checks the translation between cards on the wire and cards in the client, in both directions.
 * The wire counts suits and ranks from 0 and the client from 1, so reading adds one and writing
 * takes it away. The wire helper builds the sent form that the tests feed in or compare with.
 */
#include "client/rummy/externals/sfs/WireCard.h"
#include "client/rummy/coreextensions/rummygame/model/KardeloCardModel.h"
#include "support/RuntimeTest.h"

#include <climits>

namespace kardelo {

using room::TypedArray;
using room::TypedObject;
using WireCardTest = RuntimeTest;

namespace {

TypedObject wire(int suit, int rank)
{
    return {{"Suit", suit}, {"Rank", rank}};
}

} // namespace

TEST_F(WireCardTest, CountsFromZeroInBothDirections)
{
    const std::pair<TypedObject, const char*> cases[] = {
        {wire(0, 0), "A_Heart"}, {wire(1, 9), "10_Spade"}, {wire(3, 12), "K_Club"}};
    for (const auto& [sent, identifier] : cases) {
        const auto card = WireCard::read(sent);
        EXPECT_EQ(card->identifier(), identifier);
        EXPECT_EQ(WireCard::write(card), sent);
    }
}

TEST_F(WireCardTest, NoCardMayStandAloneButNotInAHand)
{
    // -1 + 1 gives 0 for both numbers, which is the client's form of no card.
    EXPECT_EQ(WireCard::read(wire(-1, -1))->data(), (CardData{0, 0}));
    EXPECT_EQ(WireCard::write(Ref<KardeloCardModel>()), wire(-1, -1));
    EXPECT_THROW(WireCard::readCards({wire(0, 0), wire(-1, -1)}), Error);
}

TEST_F(WireCardTest, RefusesWhatIsNoCard)
{
    // Suits run from 0 to 3 and ranks from 0 to 12. A -1 in one place alone is refused, INT_MAX
    // leaves no room for adding one, and 1.0 is not a whole-number type.
    const TypedObject cases[] = {
        wire(4, 0),
        wire(0, 13),
        wire(-1, 0),
        wire(0, -1),
        wire(INT_MAX, INT_MAX),
        {{"Suit", 1}},
        {{"Suit", 1}, {"Rank", 1.0}},
    };
    for (const TypedObject& sent : cases)
        EXPECT_THROW(WireCard::read(sent), Error) << testing::PrintToString(sent);
}

TEST_F(WireCardTest, GroupsKeepTheirOrderAndEmptyOnesGetNoSlot)
{
    const CardList run = {{1, 3}, {1, 2}};
    const CardList single = {{4, 8}};
    // Empty groups are skipped before numbering, so the slots are 0 and 1, and reading back gives
    // two groups, not four.
    const TypedArray groups = WireCard::writeGroups({{}, run, {}, single});

    const TypedArray expected = {
        TypedObject{{"SlotID", 0}, {"Sequence", TypedArray{wire(0, 2), wire(0, 1)}}},
        TypedObject{{"SlotID", 1}, {"Sequence", TypedArray{wire(3, 7)}}},
    };
    EXPECT_EQ(groups, expected);
    EXPECT_EQ(WireCard::readGroups(groups), (std::vector{run, single}));
}

} // namespace kardelo
