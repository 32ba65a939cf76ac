#pragma once

#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneHandCardsController.h"
#include "support/ArtTest.h"

namespace kardelo {

/// The phone hand on the stage, with the real art. Cards are written as "10S" or "AH", and groups are parted by " / ".
class HandTest : public ArtTest {
public:
    HandTest();
    ~HandTest() override;

    static CardList parseCards(const QString& text);
    static std::vector<CardList> parseGroups(const QString& text);
    static Ref<KardeloCardModel> modelOf(const QString& card);
    /// A free-standing card, as the table makes it for a draw.
    static Ref<KardeloCardView> newCard(const QString& card);
    static QString nameOf(const CardData& card);
    static QString describe(const std::vector<CardList>& groups);

    void useLanguage(const QString& code);
    /// Sizes the screen, and places the hand on it as the table does.
    void showHandOn(int width, int height);
    void deal(const QString& groups, const QString& joker = "9C");

    QString handText() const;
    std::vector<int> levels() const;
    /// The texts on display, in alphabetical order.
    static QStringList captions();
    Ref<KardeloCardView> card(const QString& name) const;
    /// A point on the part of a card that no neighbour covers.
    static QPointF gripOf(const Ref<CardView>& card) { return card->localToGlobal({30, 50}); }
    /// Where that point would be for a card at a position of the layout.
    QPointF gripAt(double x, double y) const { return hand->getView()->localToGlobal({x + 30, y + 50}); }

    void select(const QString& cards);
    /// Presses a card and moves it just far enough to start a drag.
    void lift(const Ref<CardView>& card);
    void carryTo(QPointF point, int steps = 12);
    void dragCard(const QString& name, QPointF to);

    Ref<Sprite> area;
    Ref<SmartPhoneHandCardsController> hand;
    /// What the hand has offered for discarding.
    std::vector<DiscardOffer> offers;
};

} // namespace kardelo
