#pragma once

#include "client/rummy/ui/popups/giftachievements/ProfileRecords.h"
#include "client/rummy/ui/utils/KardeloSprite.h"

// The cells of the two profile popups.

namespace kardelo {

class GestureScrollPane;

/// A cell that takes its taps as a whole, and can be highlighted.
class ProfileSlot : public KardeloSprite {
public:
    explicit ProfileSlot(const Ref<ClipClass>& designClass);

    bool selected() const { return _display->child("highLight")->visible(); }
    void setSelected(bool selected) { _display->child("highLight")->setVisible(selected); }
};

/// The badge of an achievement, named by its id. It is faint unless it is achieved.
class GiftAchievementsPopupAchivSlot : public ProfileSlot {
public:
    /// The achievements from 1 to this one have a slot.
    static constexpr int LAST_ID = 26;

    /// In the own profile the badge has a caption, and is grey as well as faint.
    enum class Owner { Self, OtherPlayer };

    GiftAchievementsPopupAchivSlot(int id, bool isAchieved, Owner owner);

    /// The label of an achievement in a list of the language file, with its line breaks; empty when there is none.
    static QString label(const QString& listKey, int id);
};

/// A gift that the player owns.
class GiftAchievementsPopupGiftSlot : public ProfileSlot {
public:
    explicit GiftAchievementsPopupGiftSlot(const ProfileGift& gift);
};

/// Where the slots of a scrolling list stand, three to a line.
struct SlotGrid {
    double left;
    double columnPitch;
    QSizeF area;
    double scale = 1;

    Ref<GestureScrollPane> makePane(const std::vector<Ref<ProfileSlot>>& slots) const;
};

} // namespace kardelo
