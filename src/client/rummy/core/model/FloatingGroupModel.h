#pragma once

#include "client/rummy/core/model/GroupModel.h"

namespace kardelo {

/// The cards that are being dragged, and where each of them came from.
class FloatingGroupModel : public GroupModel {
public:
    /// A place in the hand, as it stood at the moment when the card was lifted.
    struct Origin {
        int groupIndex = -1;
        int cardIndex = -1;
    };

    void insertAtPos2(const Ref<BaseModel>& card, int position, int groupIndex, int cardIndex);
    void remove(const Ref<BaseModel>& card) override;
    Origin getCardOrigin(int position) const { return _origins.getAtPos(position); }

private:
    LinkedList<Origin> _origins;
};

} // namespace kardelo
