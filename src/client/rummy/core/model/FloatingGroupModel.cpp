/*
 * Keeps the origins parallel to the children, position by position.
 */
#include "client/rummy/core/model/FloatingGroupModel.h"

namespace kardelo {

void FloatingGroupModel::insertAtPos2(const Ref<BaseModel>& card, int position, int groupIndex, int cardIndex)
{
    insertAtPos(card, position);
    _origins.insertAtPos({groupIndex, cardIndex}, position);
}

void FloatingGroupModel::remove(const Ref<BaseModel>& card)
{
    // The position must be read before the card leaves the children; afterwards it would be -1 and
    // the origin would stay.
    _origins.removeAt(children().getPos(card));
    GroupModel::remove(card);
}

} // namespace kardelo
