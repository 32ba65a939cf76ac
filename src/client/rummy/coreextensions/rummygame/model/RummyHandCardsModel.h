#pragma once

#include "client/rummy/core/model/HandCardsModel.h"

namespace kardelo {

class Sprite;

/// A rummy hand, and the container in which its view and its overlays stand.
class RummyHandCardsModel : public HandCardsModel {
public:
    explicit RummyHandCardsModel(const Ref<Sprite>& container) : _displayContainer(container) {}

    Ref<Sprite> displayContainer() const { return _displayContainer; }

private:
    WeakRef<Sprite> _displayContainer;
};

} // namespace kardelo
