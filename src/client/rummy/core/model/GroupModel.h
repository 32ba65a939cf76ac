#pragma once

#include "client/rummy/core/model/BaseModel.h"
#include "client/rummy/core/model/CardData.h"

namespace kardelo {

/// A group of cards. It is made from seeds, which its controller turns into the card models that are its children.
class GroupModel : public BaseModel {
public:
    explicit GroupModel(CardList seeds = {}) : _seeds(std::move(seeds)) {}

    /// The cards that the group holds now.
    CardList cardData() const;

    /// The seeds. They are not kept in step with the children once the group is set up.
    const CardList& getCards() const { return _seeds; }
    int getSize() const { return int(_seeds.size()); }
    std::optional<CardData> getCardAtPos(int index) const;
    void appendCard(const CardData& card) { _seeds.push_back(card); }
    void addToPosition(int index, const CardData& card);
    void removeCard(int index);

private:
    CardList _seeds;
};

} // namespace kardelo
