/*
 * Builds a panel of suit and rank pickers, one pair per card, and replaces the contents of a hand
 * with what they show. The constructor lays out the columns and connects the buttons. A tap on
 * "Add Cards" reads the pickers back by position, clears the controller and gives it a single new
 * group. The order of the picker entries therefore has to match the numbering of suits and ranks.
 */
#include "client/alpha/CardsChangeTool.h"

#include "client/alpha/TestAssets.h"
#include "client/common/utils/Utilities.h"
#include "client/rummy/core/controller/ControllerFactory.h"
#include "client/rummy/coreextensions/rummygame/controller/MeldAreaController.h"
#include "runtime/display/Button.h"
#include "runtime/display/DropDown.h"

namespace kardelo {

namespace {

constexpr QSizeF PICKER(45, 26);
constexpr QPointF FIRST_PICKER(5, 3);
constexpr double COLUMN_STEP = 50;
constexpr double ROW_STEP = 28;
constexpr QPointF TOGGLE_PLACE(610, 84);
constexpr int SUIT_ROWS = 5;
constexpr Color RED_SUIT = 0xC8202F;

constexpr std::array RANK_LABELS{"Ace",   "Deuce", "Three", "Four", "Five",  "Six", "Seven",
                                 "Eight", "Nine",  "Ten",   "Jack", "Queen", "King"};

std::vector<DropDown::Entry> suitEntries()
{
    std::vector<DropDown::Entry> entries;
    // Suits count from 1 and the tables from 0. The entries have to stay in this order without
    // gaps, because addNewCard takes the selected index plus 1 as the suit.
    for (int suit = CardModel::SUIT_HEART; suit <= CardModel::SUIT_CLUB; ++suit) {
        entries.push_back({CardModel::suitNames[suit - 1], suit, CardModel::suitSymbols[suit - 1]});
        if (suit == CardModel::SUIT_HEART || suit == CardModel::SUIT_DIAMOND)
            entries.back().color = RED_SUIT;
    }
    return entries;
}

std::vector<DropDown::Entry> rankEntries()
{
    std::vector<DropDown::Entry> entries;
    // The same rule holds for ranks: "Deuce" is entry 1 and is read back as rank 2.
    for (int rank = CardModel::RANK_A; rank <= CardModel::RANK_K; ++rank)
        entries.push_back({RANK_LABELS[rank - 1], rank, CardModel::rankNames[rank - 1]});
    return entries;
}

} // namespace

CardsChangeTool::CardsChangeTool(const Ref<MeldAreaController>& controller, bool replaceJoker)
    : _controller(controller), _replaceJoker(replaceJoker), _panel(addChild(TestAssets::AddCardMc->create<Sprite>()))
{
    for (int index = 0; index < std::ssize(_columns); ++index)
        _columns[index] = addColumn(index);
    Utilities::setBtnText(_panel->child<Button>("btn"), "Add Cards", std::nullopt)
        ->addEventListener(PointerEvent::TAP, this, &CardsChangeTool::addNewCard);

    // A child of the tool and not of the panel, so that it stays in reach while the panel is
    // hidden.
    const auto toggle = addChild(Utilities::setBtnText(TestAssets::Btn_1->create<Button>(), "Toggle", std::nullopt));
    toggle->setPosition(TOGGLE_PLACE);
    toggle->addEventListener(PointerEvent::TAP, this, [this] { _panel->setVisible(!_panel->visible()); });
}

CardsChangeTool::Column CardsChangeTool::addColumn(int index)
{
    const auto addPicker = [&](const QString& name, int row, std::vector<DropDown::Entry> entries, int rowCount) {
        auto picker = _panel->addChild(make<DropDown>(PICKER.width(), PICKER.height()));
        picker->setName(name + QString::number(index));
        // Columns run across and the two pickers of a card stand one above the other: the rank
        // picker of column 2 is at 5 + 2 * 50 = 105 and 3 + 28 = 31.
        picker->setPosition(FIRST_PICKER + QPointF(index * COLUMN_STEP, row * ROW_STEP));
        picker->setEntries(std::move(entries));
        picker->setRowCount(rowCount);
        return picker;
    };
    const Column column{addPicker("suit", 0, suitEntries(), SUIT_ROWS),
                        addPicker("rank", 1, rankEntries(), RANK_LABELS.size())};
    // The columns start out with the ranks from ace to king, since there are as many of them as
    // ranks.
    column.rank->setSelectedIndex(index);
    return column;
}

void CardsChangeTool::addNewCard()
{
    CardList cards;
    for (const Column& column : _columns)
        cards.push_back({column.suit->selectedIndex() + 1, column.rank->selectedIndex() + 1});

    // The controller itself stays, so whoever else holds it goes on working with the new cards.
    _controller->removeAllChildren();
    // The joker is set through a static call and does not belong to this controller alone.
    // CardData has the suit first, but the card model takes the rank first.
    if (_replaceJoker)
        RummyHandCardsController::setJoker(make<KardeloCardModel>(rankOf(cards.front()), suitOf(cards.front())));
    _controller->appendChild(ControllerFactory::createController(make<RummyLogicalGroupModel>(cards)));
    _controller->refreshView();
}

} // namespace kardelo
