/*
 * Wires the table's buttons to their effects and switches them as the turn demands. Sorting,
 * declaring and submitting leave as events for a listener, whereas dropping out is handled here: a
 * tap opens a question, and its confirmation sends the request to the server. `setData` must run
 * first, because it creates the submit button, the info button and the info panel that other
 * methods use. The room in `GameData` must be set by then too, since it decides which turn buttons
 * are shown.
 */
#include "client/rummy/ui/screens/game/Table.h"

#include "client/common/controllers/PopupController.h"
#include "client/common/utils/UIUtils.h"
#include "client/common/utils/Utilities.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/core/sorter/SortTypes.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/data/TableData.h"
#include "client/rummy/events/RummyGameEvent.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/externals/sfs/requests/RummyRequest.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/screens/game/RoomKind.h"
#include "client/rummy/ui/screens/game/TableInfo.h"
#include "runtime/display/Button.h"
#include "runtime/display/TextField.h"

namespace kardelo {

void Table::setData(const Ref<TableData>& data)
{
    _data = data;
    // The submit button has to exist before `onButton` and `updateLocale` use it. It stays off the
    // display until `showSubmit`.
    _btnSubmit = RummyEmbeddedAssets::Table_Btn_Submit->create<Button>();
    _btnSubmit->setName("btnSubmit");
    onButton(btnSeqSort, "sort_seq", {this, [this] { requestSort(SortTypes::SEQUENCE); }});
    onButton(btnSetSort, "sort_set", {this, [this] { requestSort(SortTypes::SET); }});
    onButton(btnDeclareButton, "declare",
             {this, [this] { dispatchEvent(RummyGameEvent(RummyGameEvent::DECLARE_BTN_CLICK)); }});
    onButton(_btnSubmit, "submit", {this, [this] { dispatchEvent(RummyGameEvent(RummyGameEvent::SUBMIT_BTN_CLICK)); }});
    onButton(btnDropButton, "drop", {this, &Table::askToDrop});
    buildInfo();

    setSortBtnEnabled(false);
    setBtnsVisible(false);
    setInfoBtnEnabled(false);
    hideArrows();
    toggleBtn(BTN_DROP);
    setDropBtnEnabled(false);
    setDeclareBtnEnabled(false);
    updateLocale();
    init();
}

int Table::id() const
{
    return _data->id();
}

void Table::updateLocale()
{
    const auto locale = LocaleManager::getInstance();
    locale->setButtonText(btnSeqSort, "sequence_sort_btn_label");
    locale->setButtonText(btnSetSort, "set_sort_btn_label");
    locale->setButtonText(btnDeclareButton, "declare_btn_label");
    locale->setButtonText(btnDropButton, "drop_btn_label");
    locale->setButtonText(_btnSubmit, "declaration_submit_btn_label");
    locale->setFieldText(tableInfoMc->child<TextField>("tableName_label"), "game_type_label");
    locale->setFieldText(tableInfoMc->child<TextField>("tableType_label"), "table_type_label");
    locale->setFieldText(tableInfoMc->child<TextField>("betAmount_label"), "bet_amount_label");
}

void Table::startGame()
{
    setInfoBtnEnabled(false);
    // This also lets the next `toggleBtn` show drop or declare again, as that method adds neither
    // while submit is on the display.
    _btnSubmit->removeFromParent();
}

void Table::tableBet(qint64 bet)
{
    _tableInfo->tableBet(bet);
}

void Table::cleanUp()
{
    closeDropConfirmation();
    _tableInfo->cleanUp();
}

// On a pool table both buttons come off first and one goes back, so BTN_DECLARE leaves declare
// alone; while submit is shown, neither goes back. In a single round nothing is removed, and
// declare is added whatever was asked.
void Table::toggleBtn(TurnButton button)
{
    const bool isSingleRound = isSingleRoundRoom(*GameData::get().room);
    if (!isSingleRound) {
        btnDropButton->removeFromParent();
        btnDeclareButton->removeFromParent();
    }
    if (!_btnSubmit->parent())
        _display->addChild(isSingleRound || button == BTN_DECLARE ? btnDeclareButton : btnDropButton);
}

void Table::showSubmit()
{
    _display->addChild(_btnSubmit);
}

void Table::setBtnsVisible(bool visible)
{
    // This leaves the buttons' place on the display alone, which is the business of `toggleBtn`. A
    // button is seen only when it is both on the display and visible.
    for (const auto& button : {btnSeqSort, btnSetSort, btnDropButton, btnDeclareButton})
        button->setVisible(visible);
}

void Table::setSortBtnEnabled(bool on)
{
    setSortSeqBtnEnabled(on);
    setSortSetBtnEnabled(on);
}

void Table::setSortSeqBtnEnabled(bool on)
{
    UIUtils::enableDisplay(btnSeqSort, on);
}

void Table::setSortSetBtnEnabled(bool on)
{
    UIUtils::enableDisplay(btnSetSort, on);
}

void Table::setDeclareBtnEnabled(bool on)
{
    UIUtils::enableDisplay(btnDeclareButton, on);
}

void Table::setDropBtnEnabled(bool on)
{
    UIUtils::enableDisplay(btnDropButton, on);
}

void Table::setInfoBtnEnabled(bool on)
{
    UIUtils::enableDisplay(_btnInfo, on, -50, -50);
}

void Table::hideArrows()
{
    for (const auto& arrow : {seqArrow, setArrow, openDeckArrow, closeDeckArrow, decArrow, discardArrow})
        showArrow(arrow, false);
}

void Table::closeDropConfirmation()
{
    // The reference is cleared before the popup closes, so a second call finds nothing to close.
    if (const auto confirmation = std::exchange(_dropConfirmation, nullptr))
        confirmation->close();
}

void Table::showArrow(const Ref<MovieClip>& arrow, bool on)
{
    arrow->setVisible(on);
    if (on)
        arrow->play();
    else
        arrow->stop();
}

// The click is reported after the effect, under a name such as `tableClickEvent_drop`. For drop
// this counts the tap that opens the question, not the confirmation.
void Table::onButton(const Ref<Button>& button, const QString& action, Callback<> effect)
{
    button->addEventListener(PointerEvent::TAP, this, [action, effect] {
        effect();
        KontagentManager::playerEvent("tableClickEvent_" + action, "1");
    });
}

void Table::buildInfo()
{
    _btnInfo = _display->addChild(RummyEmbeddedAssets::Table_Btn_Info->create<Button>());
    Utilities::setBtnText(_btnInfo, "Table Info");
    _btnInfo->setName("btnInfo");
    _btnInfo->setPosition(_data->infoBtnPosition());
    _btnInfo->setVisible(false);
    // The container is looked up at the tap, so the table must by then have a parent and a
    // grandparent. The panel's position is measured in that outer container, not in the table.
    _btnInfo->addEventListener(PointerEvent::TAP, this, [this] { _tableInfo->show(parent()->parent()); });

    _tableInfo = make<TableInfo>();
    _tableInfo->setPosition(_data->infoMcPosition());
}

void Table::requestSort(int sortType)
{
    dispatchEvent(RummyGameEvent(RummyGameEvent::SORT_BTN_CLICK, Value::map({{"type", sortType}})));
}

void Table::askToDrop()
{
    const auto confirmation = make<GeneralPopup>();
    confirmation->ShowPopup(GeneralPopup::CONFIRM_DROP, localised("messages.e_MIDDLE_DROP"), {this, &Table::drop});
    // The older question goes before the new one is remembered; in the reverse order this call
    // would close the new one.
    closeDropConfirmation();
    _dropConfirmation = confirmation;
    PopupController::getInstance()->add(confirmation);
}

void Table::drop()
{
    Communicator::getInstance()->sendRequest(CommandRequest(RummyRequest::REQUEST_DROP));
    // The sound stops at once, without waiting for the server's answer.
    MainSoundManager::getInstance()->stopSound(MainSoundManager::TIMELOOP);
}

} // namespace kardelo
