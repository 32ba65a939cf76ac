#pragma once

#include "client/rummy/core/model/GroupModel.h"
#include "client/rummy/coreextensions/rummygame/model/KardeloCardModel.h"

namespace kardelo {

class RummyHandCardsController;
class RummyLogicalGroupController;

/// A group of a rummy hand, and the judge whose verdict the player sees. Levels are those of `Sorter`.
class RummyLogicalGroupModel : public GroupModel {
public:
    using GroupModel::GroupModel;

    /// Judges the group if its cards or their places have changed, and has the hand highlight it. Never throws.
    void updateSortLevel(const Ref<KardeloCardModel>& joker, RummyLogicalGroupController& group,
                         RummyHandCardsController& hand);
    /// Makes the next `updateSortLevel` judge in any case.
    void forgetSignature() { _lastCardSignature.clear(); }

    /// The best of the three tests below.
    int judge(const Ref<KardeloCardModel>& joker) const;
    /// As a sequence in which the ace is low.
    int checkSeq(const Ref<KardeloCardModel>& joker) const;
    /// As a sequence that ends in queen, king and ace.
    int checkASeq(const Ref<KardeloCardModel>& joker) const;
    /// As a set of at most four cards.
    int checkSet(const Ref<KardeloCardModel>& joker) const;
    /// A rough test that takes no part in the verdict: whether `wildCount` cards could make these a sequence.
    static bool checkSeq1(const CardList& naturals, int wildCount);

private:
    static QString getCurrentCardSignature(const RummyLogicalGroupController& group);

    QString _lastCardSignature;
};

/// A group of a read-only hand. Its class name gets it the one-row controller.
class ScoreCardLogicalGroupModel : public RummyLogicalGroupModel {
public:
    using RummyLogicalGroupModel::RummyLogicalGroupModel;
};

} // namespace kardelo
