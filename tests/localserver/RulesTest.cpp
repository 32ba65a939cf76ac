/*
 * Checks the server's judgement of cards without any table: groups against the client's own model,
 * whole hands against worked cases, and the bot's choices that build on both. The comparison with
 * the client matters because the two sides judge the same groups in separate code. Random groups
 * are drawn from a fixed seed, so a failure can be repeated. Kings are wild in the worked cases
 * and count nothing.
 */
#include "client/rummy/coreextensions/rummygame/model/RummyLogicalGroupModel.h"
#include "client/rummy/data/GameData.h"
#include "localserver/players/ProgressService.h"
#include "localserver/tables/Random.h"
#include "localserver/tables/Strategy.h"
#include "support/RuntimeTest.h"

namespace kardelo::server {
namespace {

const Rules KINGS_WILD(Card::parse("KS"));

using RulesTest = RuntimeTest;

/// Mostly near misses of melds, since nearly every group that is drawn blindly is nothing.
Cards sampleGroup(Random& random, int wildRank)
{
    const bool isRun = random.below(3) > 0;
    // Groups have 3 to 5 cards, but one run in eight may have up to 13.
    const int size = 3 + random.below(isRun && random.below(8) == 0 ? 11 : 3);
    const Card first{random.below(Card::SUITS), random.below(Card::RANKS)};
    Cards group;
    for (int place = 0; place < size; ++place) {
        // Ranks wrap, so a run may go from king to ace and on to 2, which probes where the ace may
        // stand. In a set the suits wrap, so a fifth card repeats the first suit.
        Card card = isRun ? Card{first.suit, (first.rank + place) % Card::RANKS}
                          : Card{(first.suit + place) % Card::SUITS, first.rank};
        // Of 24 chances, four make the card wild, one redraws its suit and one its rank; the other
        // 18 keep the card as planned.
        if (const int chance = random.below(24); chance < 4)
            card = {random.below(Card::SUITS), wildRank};
        else if (chance == 4)
            card.suit = random.below(Card::SUITS);
        else if (chance == 5)
            card.rank = random.below(Card::RANKS);
        group.push_back(card);
    }
    // The verdict must not depend on the order in which the cards lie.
    random.shuffle(group);
    return group;
}

TEST_F(RulesTest, TheServerAndTheClientJudgeGroupsAlikeForEveryJoker)
{
    Random random(1);
    std::map<Meld, int> verdictCounts;
    for (int wildRank = 0; wildRank < Card::RANKS; ++wildRank) {
        // The client's cards count rank and suit from 1, the server's from 0.
        const auto joker = make<KardeloCardModel>(wildRank + 1, 1);
        for (int sample = 0; sample < 4000; ++sample) {
            const Cards group = sampleGroup(random, wildRank);
            RummyLogicalGroupModel model;
            for (const Card card : group)
                model.appendChild(make<KardeloCardModel>(card.rank + 1, card.suit + 1));
            const Meld verdict = Rules({0, wildRank}).judge(group);
            // The verdicts are compared as numbers, so the values of Meld must stay equal to those
            // of the client.
            ASSERT_EQ(int(verdict), model.judge(joker)) << testing::PrintToString(group) << " wild " << wildRank + 1;
            ++verdictCounts[verdict];
        }
        Object::collectReleased();
    }
    // Guards the sampling itself: agreement would mean little if some verdict hardly ever occurred
    // among the 52,000 groups.
    ASSERT_EQ(verdictCounts.size(), 5u);
    for (const auto& [verdict, count] : verdictCounts)
        EXPECT_GT(count, 1000) << int(verdict);
}

TEST_F(RulesTest, TheServerAndTheClientShareTheExperienceCurve)
{
    // Both sides work out levels from these spans, so one that differs would show the player a
    // wrong level.
    for (int level = 1; level <= ProgressService::HIGHEST_LEVEL; ++level)
        EXPECT_EQ(ProgressService::levelSpan(level), GameData::GatherXP(level)) << level;
}

TEST_F(RulesTest, ShowsAndPenalties)
{
    // A valid show needs two runs: the third case has one and is refused, though it costs nothing.
    // In the fifth, 2 + 10 + 10 stay ungrouped and the king is free, which makes 22. The sixth has
    // no run without a wild card, so no group is credited and all its other cards add up to 32.
    const struct {
        const char* groups;
        bool isValid;
        // Never above 80: the last hand would add up to 121.
        int penalty;
    } cases[]{
        {"2H 3H 4H 5H | 4S KD 6S | 9D 9C 9S | QC QD KH", true, 0},
        {"QH KH AH | 4S 5S 6S | 9D 9C 9S 9H | 2C 2D 2S", true, 0},
        {"2H 3H 4H 5H | 4S 4D 4C | 9D 9C 9S | QC QD KH", false, 0},
        {"2H 3H 4H | 4S 5S 6S | 9D 9C 9S | QC QD KH | KC", false, 0},
        {"2H 3H 4H | 4S 5S 6S | 9D 9C 9S | 2C AD JH KC", false, 22},
        {"2H KC 4H 5H | 2S KD 4S | 2D 2C 2S | 3C 3D 3H", false, 32},
        {"AH QS JD 10C 9H 9S 8D 8C QH JS AD 10D 7C", false, 80},
    };
    for (const auto& [names, isValid, penalty] : cases) {
        EXPECT_EQ(KINGS_WILD.isValidShow(parseGroups(names)), isValid) << names;
        EXPECT_EQ(KINGS_WILD.penalty(parseGroups(names)), penalty) << names;
    }
}

TEST_F(RulesTest, ABotKeepsItsMeldsAndDeclaresWhenItCan)
{
    const Strategy bot(KINGS_WILD);
    const QString hand = "2H 9D 3H 4S 9C 4H 5S 9S 6S 7C 8C QD AH";
    // The 6C completes a run with 7C and 8C. The KD would help too, but a wild card may not be
    // taken from the open pile.
    EXPECT_TRUE(bot.wantsOpenCard(parseCards(hand), Card::parse("6C")));
    EXPECT_FALSE(bot.wantsOpenCard(parseCards(hand), Card::parse("2D")));
    EXPECT_FALSE(bot.wantsOpenCard(parseCards(hand), Card::parse("KD")));
    // The ace joins the run in hearts, the spades make a second run and the nines a set; 7 + 8 +
    // 10 remain.
    EXPECT_EQ(KINGS_WILD.penalty(bot.cheapestGroups(parseCards(hand))), 25);

    const auto waiting = bot.chooseMove(parseCards(hand + " 2D"));
    // Nothing fits the 2D, so the dearest loose card goes.
    EXPECT_EQ(waiting.discard.name(), "QD");
    EXPECT_TRUE(waiting.show.empty());

    const auto winning = bot.chooseMove(parseCards(hand + " KD"));
    // Here the KD completes 7C and 8C, which leaves QD as the one card too many.
    EXPECT_EQ(winning.discard.name(), "QD");
    EXPECT_TRUE(KINGS_WILD.isValidShow(winning.show));
}

} // namespace
} // namespace kardelo::server
