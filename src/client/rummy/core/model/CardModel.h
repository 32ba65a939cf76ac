#pragma once

#include "client/rummy/core/model/BaseModel.h"
#include "client/rummy/core/model/CardData.h"

#include <memory>

namespace kardelo {

/// One playing card. Any suit and rank can be held, since they come from the server; see `isValid()`.
class CardModel : public BaseModel {
public:
    static constexpr int INDEX_SUIT = 0;
    static constexpr int INDEX_RANK = 1;

    enum : int { SUIT_JOKER, SUIT_HEART, SUIT_SPADE, SUIT_DIAMOND, SUIT_CLUB };
    enum : int {
        RANK_A = 1,
        RANK_2,
        RANK_3,
        RANK_4,
        RANK_5,
        RANK_6,
        RANK_7,
        RANK_8,
        RANK_9,
        RANK_10,
        RANK_J,
        RANK_Q,
        RANK_K
    };

    /// Indexed by the suit or rank less one.
    static constexpr std::array suitNames{"Heart", "Spade", "Diamond", "Club"};
    static constexpr std::array suitSymbols{"♥", "♠", "♦", "♣"};
    static constexpr std::array rankNames{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

    explicit CardModel(const CardData& data);
    /// Shares the value with the caller, who sees every `update`.
    explicit CardModel(std::shared_ptr<CardData> data);

    const CardData& data() const { return *_data; }
    int suit() const { return data()[INDEX_SUIT]; }
    int rank() const { return data()[INDEX_RANK]; }

    /// Whether this is one of the 52 cards. Suit 0 and rank 0, the server's "no card", is not.
    bool isValid() const { return isValid(data()); }
    static bool isValid(const CardData& card);

    /// Empty for a rank or suit that does not exist.
    QString rankName() const;
    QString suitName() const;
    /// Such as "8_Club". The card's view is named with it.
    QString identifier() const;
    /// Such as "8 ♣".
    QString toString() const;

    /// Becomes the same card as `other`.
    void update(const Ref<CardModel>& other) { *_data = other->data(); }

private:
    std::shared_ptr<CardData> _data;
};

} // namespace kardelo
