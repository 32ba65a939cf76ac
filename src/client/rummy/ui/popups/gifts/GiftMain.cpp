/*
 * Runs the gift store popup, from choosing a tab to paying for a gift. A tab view keeps its own
 * pick and raises an event; `onPick` then copies the gift, fills the preview and enables buying.
 * `setDialogType` turns the mode into flags and a receiver, and `onBuy` reads these to choose the
 * way of buying. The constructor creates the tab views before it selects a tab, and sets the mode
 * last.
 */
#include "client/rummy/ui/popups/gifts/GiftMain.h"

#include "client/Global.h"
#include "client/common/utils/UIUtils.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/SNManager.h"
#include "client/rummy/externals/SNManagerFactory.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/managers/LocaleVO.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/popups/gifts/GiftName.h"
#include "client/rummy/ui/popups/gifts/GiftPurchase.h"
#include "client/rummy/ui/popups/gifts/GiftsSystemPopop.h"
#include "client/rummy/ui/utils/Widgets.h"

namespace kardelo {

namespace {

/// They name the tab clips and, followed by "_tab", their texts.
constexpr const char* TAB_NAMES[] = {"Drinks", "Snacks", "Pets", "Smokes", "Toys"};
constexpr QPointF TAB_VIEW_PLACE(-290, -95);
constexpr double SCALE = 1.4;
constexpr int LONGEST_NAME = 5;
constexpr auto LANGUAGE_OF_THE_ART = "en";

} // namespace

GiftMain::GiftMain(const std::vector<std::vector<GiftShopItemInfo>>& catalogue, GiftMode mode)
    : RummyPopup(bundled(RummyAssets::GIFT_MAIN))
{
    onTap("closeButton", this, &GiftMain::closeWithSound);
    onTap("btnBuyGift", this, &GiftMain::onBuy);
    onTap("btnGiftToAll", this, &GiftMain::onGiftToAll);
    setBuyEnabled(false);

    for (int i = 0; i < std::ssize(TAB_NAMES); ++i) {
        const auto view = make<GiftsSystemPopop>();
        view->setPosition(TAB_VIEW_PLACE);
        // The view is looked up when the event arrives. `setDataSet` raises nothing, so the view
        // is already in `_tabViews` by the first event.
        view->addEventListener(GiftsSystemPopop::OK_BTN_UPDATE, this, [this, i] { onPick(*_tabViews[i]); });
        // A short catalogue leaves the later tabs empty: with three lists, the tabs at index 3 and
        // 4 get no gifts.
        if (i < std::ssize(catalogue))
            view->setDataSet(catalogue[i]);
        _tabViews.push_back(view);
        onTap(TAB_NAMES[i], this, [this, i] { selectTab(i); });
    }

    // The first gift is picked before there is a mode, so this pick does not choose the whole table.
    selectTab(0);
    setDialogType(mode);
    setScale(SCALE);
    placeAtScreenCenter();
}

// Two modes set two flags: `GIFT_PLAYER_AND_ALL` is both for a player and for all. `INVITE_FRIEND`
// sets none, which hides both buttons. The receiver's name stays empty unless the mode is for a
// player, and `updatePlayerText` relies on that.
void GiftMain::setDialogType(GiftMode mode)
{
    _isForSelf = mode == GIFT_SELF || mode == GIFT_ALL;
    _isForPlayer = mode == GIFT_PLAYER || mode == GIFT_PLAYER_AND_ALL;
    _isForAll = mode == GIFT_ALL || mode == GIFT_PLAYER_AND_ALL;
    _recieverName = _isForPlayer ? GameData::get().giftReceiverName : QString();
    _recieverId = _isForPlayer ? GameData::get().receiverGiftFBID : QString();
    if (mode == GIFT_SELF)
        _recieverId = Global::player()->FacebookID();

    _display->child("btnGiftToAll")->setVisible(_isForAll);
    _display->child("btnBuyGift")->setVisible(mode != INVITE_FRIEND);
    // Comes after the receiver is stored, because it also rewrites the player text from
    // `_recieverName`. A table choice made under an earlier mode is dropped here.
    setForTable(false);
    if (!_recieverId.isEmpty())
        showPicture(_display->child<Sprite>("playerPic.imgHolder"), GameData::getFacebookPath(_recieverId));
}

void GiftMain::selectTab(int index)
{
    for (int i = 0; i < std::ssize(TAB_NAMES); ++i) {
        const auto tab = _display->child<MovieClip>(TAB_NAMES[i]);
        const int frame = i == index ? 2 : 1;
        tab->gotoAndStop(frame);
        tab->child<MovieClip>("btn")->gotoAndStop(frame);
        _tabViews[i]->removeFromParent();
    }

    const auto view = _display->addChild(_tabViews[index]);
    // This selection travels through the view's `OK_BTN_UPDATE` to `onPick`, so the preview and
    // the price follow the tab. It replaces a pick made in this tab earlier.
    if (!view->slots().empty())
        view->slots().front()->initFirstItemDefaultSelect();
    updateLocale();
}

void GiftMain::onPick(const GiftsSystemPopop& view)
{
    setBuyEnabled(view.selectedItem() != GiftsSystemPopop::NO_ITEM);
    // When a pick is dropped, the preview and `_pickedGift` keep the last gift; `_isBuyEnabled` is
    // what tells that none is picked.
    if (!_isBuyEnabled)
        return;

    _pickedGift = view.selectedGift();
    showPicture(_display->child<Sprite>("playerGiftImg"), view.selectedImagePath());
    _display->child<TextField>("giftName_txt")
        ->setText(localisedGiftName(view.selectedGiftID(), view.selectedGiftName()));
    _display->child<TextField>("giftPrice_txt")->setText(chipsText(view.selectedGiftPrice()));
    // In a mode that offers the table, a new pick chooses the whole table again, even if the
    // player had switched that off for the gift before.
    if (_isForAll)
        setForTable(true);
}

void GiftMain::setBuyEnabled(bool enabled)
{
    _isBuyEnabled = enabled;
    UIUtils::enableDisplay(_display->child("btnBuyGift"), enabled);
}

void GiftMain::setForTable(bool isForTable)
{
    _isForTable = isForTable;
    _display->child<MovieClip>("btnGiftToAll.clickState")->gotoAndStop(isForTable ? 2 : 1);
    _display->child("tablePic")->setVisible(isForTable);
    updatePlayerText();
}

void GiftMain::onGiftToAll()
{
    if (_isBuyEnabled)
        setForTable(!_isForTable);
}

void GiftMain::onBuy()
{
    if (!_isForSelf)
        SNManagerFactory::getSNManager()->sendRequest(OpenGraphFacebookRequest("SendGift"));

    const GiftPurchase purchase(_pickedGift);
    // The table is tested first because in `GIFT_PLAYER_AND_ALL` the flag for a player is set as
    // well. After a failed purchase the store stays open with the pick intact.
    const bool isBought = _isForTable    ? purchase.forTable()
                          : _isForPlayer ? purchase.forPlayer(_recieverId)
                                         : purchase.forSelf();
    if (isBought)
        close();
}

void GiftMain::updatePlayerText()
{
    // The table choice outranks a receiver. An empty name also covers the modes without another
    // player.
    if (_isForTable || _recieverName.isEmpty())
        return localise("player_txt", _isForTable ? "for_all_label" : "for_you_label");

    // A name of up to five characters stays whole; "Player1" becomes "Playe...". The span is made
    // from the shortened name, since that is what the text contains.
    const QString name = _recieverName.size() > LONGEST_NAME ? _recieverName.left(LONGEST_NAME) + "..." : _recieverName;
    showText(_display->child<TextField>("player_txt"),
             LocaleManager::getInstance()->getComposedString("for_player_label", name), NameSpan::atStart(name));
}

void GiftMain::updateLocale()
{
    // The art already carries the texts of this language. The player text is still set, through
    // `setForTable`.
    if (LocaleManager::getInstance()->currentLanguage()->langCode() == LANGUAGE_OF_THE_ART)
        return;
    localise("btnBuyGift", "buy_gift_btn");
    localise("title_txt", "gift_store_title");
    localise("hint_txt", "gift_store_hint");
    localise("btnGiftToAll", "gift_to_all_btn");
    updatePlayerText();
    for (const QString name : TAB_NAMES)
        localise(name, name + "_tab");
}

} // namespace kardelo
