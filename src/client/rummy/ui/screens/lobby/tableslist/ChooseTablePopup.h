#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// The table finder: asks the server for a table with the stakes and the length that the player picks.
class ChooseTablePopup : public RummyPopup {
public:
    ChooseTablePopup();

    /// The remembered finder, or else a new one. One that has sent its request is still remembered.
    static Ref<ChooseTablePopup> getInstance();
    /// Closes the remembered finder, if there is one.
    static void closePopup();

    /// Stores a choice on the device.
    static void updateLastTableSlected(int stakeIndex, int lengthIndex);

private:
    struct Row;
    static const Row STAKES;
    static const Row LENGTHS;

    Ref<MovieClip> option(const Row& row, int index) const;
    void select(const Row& row, int index);
    int readChoice(const Row& row);
    void applyTexts();

    void onPlayNow();
    void findTable();
    void onCloseButton();

    /// The stored choice, as this finder knows it.
    std::array<int, 2> _lastTableSlected;
    std::vector<int> StakeRange;
    int TimeToSpend = -1;
};

} // namespace kardelo
