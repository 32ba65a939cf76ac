// The fixed tables of a player's progress: the experience curve, the titles and the achievements.

#include "client/Global.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/player/Player.h"

#include <algorithm>

namespace kardelo {

namespace {

constexpr int TOP_LEVEL = 50;
// The span of level 1, from which GatherXP builds up all the others.
constexpr qint64 FIRST_LEVEL_XP = 18;

/// Up to `lastLevel`, each level's increment exceeds the one before by `growth`.
struct CurveBand {
    int lastLevel;
    int growth;
};
// Bands must stay in ascending order, because each one starts where the one before ended.
constexpr CurveBand CURVE[] = {{5, 18}, {25, 36}, {40, 75}, {TOP_LEVEL, 150}};

struct TitleBand {
    int lastLevel;
    const char* title;
    // Bands that name a single title use it for both genders.
    const char* femaleTitle = title;
};
// The first band whose last level is not below the given one wins, so the order must be ascending.
// Level 18 passes 16 and stops at 20, which gives BARON or BARONET.
constexpr TitleBand TITLES[] = {
    {0, ""},
    {4, "ROOKIE"},
    {8, "PEON"},
    {12, "APPRENTICE"},
    {16, "KNIGHT"},
    {20, "BARON", "BARONET"},
    {24, "COUNT", "COUNTESS"},
    {28, "DUKE", "DUCHESS"},
    {32, "MAGNATE"},
    {36, "PRINCE", "PRINCESS"},
    {40, "ARCHDUKE", "ARCHDUCHESS"},
    {44, "KING", "QUEEN"},
    {49, "EMPEROR", "EMPRESS"},
    {TOP_LEVEL, "LEGEND"},
};

} // namespace

// Sums, band by band, the growth times the number of levels up to `n` in that band. For n = 7 this
// is 5 * 18 + 2 * 36 = 162.
qint64 GameData::GetXPIncrementVal(int n)
{
    if (n < 1 || n > TOP_LEVEL)
        return 0;
    qint64 increment = 0;
    int bandStart = 0;
    for (const CurveBand& band : CURVE) {
        // The clamp makes a band that `n` has not reached count zero levels, so the loop needs no
        // early exit.
        increment += band.growth * (std::clamp(n, bandStart, band.lastLevel) - bandStart);
        bandStart = band.lastLevel;
    }
    return increment;
}

// Adds the increments of all lower levels to the first span: level 1 spans 18, level 2 spans 18 +
// 18 = 36, and level 3 spans 36 + 36 = 72. Beyond level 51 the span no longer grows, as increments
// end with n = 50.
qint64 GameData::GatherXP(int level)
{
    if (level < 1)
        return 0;
    qint64 span = FIRST_LEVEL_XP;
    for (int n = 1; n < level && n <= TOP_LEVEL; ++n)
        span += GetXPIncrementVal(n);
    return span;
}

// Levels 1 to 3 end at 18, 54 and 126. Level 0 and below give 0, which Experience::at relies on
// when it asks for the level before the first.
qint64 GameData::CummulativeXP(int level)
{
    qint64 total = 0;
    for (int n = 1; n <= level && n <= TOP_LEVEL; ++n)
        total += GatherXP(n);
    // All levels beyond the top span the same, and the server may name any.
    if (level > TOP_LEVEL)
        total += (level - TOP_LEVEL) * GatherXP(level);
    return total;
}

// Here `experience` counts from the start of the level, not from the start of the game: 9 in level
// 1 gives 9 / 18 = 0.5.
double GameData::GetMaxExperienceForLevel(int level, qint64 experience)
{
    return double(experience) / double(GatherXP(level));
}

QString GameData::getLevelsName(int level)
{
    // Without a signed-in player the first form of the title is used.
    const Ref<Player> player = Global::player();
    const bool isFemale = player && player->Gender() == "female";
    for (const TitleBand& band : TITLES) {
        if (level <= band.lastLevel)
            return isFemale ? band.femaleTitle : band.title;
    }
    return {};
}

// The position fixes the id, and the id also names the icon file, so inserting or reordering
// entries would shift both.
const QStringList GameData::AchievementNameList = {
    "Almost Famous",
    "Friendly Neighbour",
    "Celebrity",
    "Little Santa",
    "Santas Helper",
    "Robin Hood",
    "Party Time!",
    "Santa Claus",
    "Winner winner chicken dinner",
    "Double win",
    "10acious",
    "Double Twins",
    "Royal Family",
    "Aces High",
    "The A Train",
    "Joker Face",
    "Silver!",
    "Gold Standard",
    "MVP",
    "Legendary",
    "Unobtainium",
    "101 Tryout",
    "201 Tryout",
    "301 Tryout",
    "Hunger Games",
    "Plastered!",
    "Grand Master Status",
};

// Each phrase must keep the position of its name in AchievementNameList, as it is appended to that
// name after a space.
const QStringList GameData::AchievementActionList = {
    "by inviting 5 friends",
    "by inviting 10 friends",
    "by inviting 15 friends",
    "by sending a gift",
    "by inviting a friend to rummy with a gift",
    "by sending 50 gifts",
    "by buying a champagne bottle for everyone on the table",
    "by sending 100 gifts",
    "by winning one game",
    "by winning 2 games in a row",
    "by winning 10 games in a row",
    "by winning with 2 sets",
    "by winning with 2 sets of 3 Kings and 3 Queens",
    "by winning with a set of 4 Aces",
    "by winning with 4 sequences",
    "by winning with 3 jokers",
    "by reaching level 10",
    "by reaching level 20",
    "by reaching level 30",
    "by reaching level 40",
    "by reaching level 50",
    "by participating in 101 game",
    "by participating in 201 game",
    "by participating in 301 game",
    "by buying a steak",
    "by getting 3 drinks in one session",
};

// Id 17 for "Ana" gives "Ana has just unlocked Silver! by reaching level 10 in Kardelo." and the
// icon "17.png".
AchievementUnlockInfo GameData::describeAchievement(int id, const QString& playerName)
{
    if (id < 1 || id > AchievementNameList.size())
        throw Error(QString("There is no achievement %1").arg(id));
    const QString name = AchievementNameList[id - 1];
    // value() returns an empty string past the end of the list, where operator[] would be out of
    // range. Id 27 relies on this and is announced by its name alone.
    const QString phrase = AchievementActionList.value(id - 1);
    const QString deed = phrase.isEmpty() ? name : name + ' ' + phrase;
    return {
        .AachievementMsg = playerName + " has just unlocked " + deed + " in Kardelo.",
        .AchievementID = id,
        .Heading = name,
        .AchievementIconPath = QString::number(id) + ".png",
        .Caption = name,
    };
}

} // namespace kardelo
