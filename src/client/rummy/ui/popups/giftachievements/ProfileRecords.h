#pragma once

#include <QString>

namespace kardelo {

/// What a profile popup is told about its player.
struct ProfileInfo {
    QString name{};
    /// Such as "$ 5000".
    QString chips{};
    int level = 0;
    QString levelTitle{};
    /// All the experience gathered, over all that completes the level: "27/54".
    QString experienceText{};
    /// The filled share of the HUD's bar; for another player, the share of the level that is done.
    double levelShare = 0;
    QString pictureUrl{};
    int rank = 0;
    /// `experienceText` as a number. Only another player's profile has it.
    double totalShare = 0;
};

/// A gift that the player owns, as the own profile lists it.
struct ProfileGift {
    QString name{};
    /// Such as "Total Gift: 2".
    QString countText{};
    QString pictureUrl{};
    QString giftId{};
    /// In lower case.
    QString category{};
    QString imageName{};
    /// Its place in `giftInventoryList` of `GameData`.
    int index = 0;
};

} // namespace kardelo
