/*
 * Gathers the names by which code asks RummyAssetManager for a class from a loaded bundle, so that
 * they are spelt in one place. The value, not the constant's name, is what must match the art; a
 * wrong one compiles, and the lookup comes back empty. The bundle that defines the class has to be
 * loaded first.
 */
#pragma once

namespace kardelo {

/// The linkage names of the designed classes inside the bundles.
struct RummyAssets {
    // Only a scope for constants, so no object can be made.
    RummyAssets() = delete;

    static constexpr auto HUD = "HUD";
    static constexpr auto LOBBY_SCREEN = "LobbyScreen";
    static constexpr auto GAME_SCREEN = "GameScreen";
    static constexpr auto CARD = "Card";
    static constexpr auto ROOM_LIST_SCREEN = "RoomListScreen";
    static constexpr auto ROOM_LIST_ITEM = "RoomListItem";
    static constexpr auto SEATS_CONTEXT_MENU = "SeatContextMenu";
    static constexpr auto DROP_DOWN_ITEM = "DropDownItem";
    static constexpr auto DROP_DOWN_BOX = "DropDownBox";
    static constexpr auto DROP_DOWN_ARROW = "DropDownArrow";
    static constexpr auto GIFT_MAIN = "GiftMain";
    static constexpr auto GOLD_TO_CHIPS_POPUP = "Popup_GoldToChips";
    static constexpr auto BUY_PINDRO_GOLD_POPUP = "Popup_BuyPindroGold";
    // The value has no "My" in it. PLYER_PROFILE_POPUP2 below names a different class, whose value
    // ends in 2.
    static constexpr auto MY_PROFILE_POPUP = "PlayerProfilePopup";
    static constexpr auto INBOX_POPUP = "Popup_Inbox";
    static constexpr auto INBOX_POPUP_ITEM = "Popup_Inbox_Item";
    static constexpr auto REDIRECT_POPUP = "RedirectPopup";
    // Written without underscores, unlike embedded slots such as Deck_Highlight_Title; the two
    // spellings are not interchangeable.
    static constexpr auto DECK_HIGHLIGHT_TITLE = "DeckHighlightTitle";
    static constexpr auto DECK_HIGHLIGHT_RIGHT_MC = "DeckHighlightRightMc";
    static constexpr auto DECK_HIGHLIGHT_LINE = "DeckHighlightLine";
    static constexpr auto DECK_HIGHLIGHT_LEFT_MC = "DeckHighlightLeftMc";
    static constexpr auto CONNECTION_LOST_POPUP = "ConnectionLostPopup";
    static constexpr auto PLYER_PROFILE_POPUP2 = "PlayerProfilePopup2";
    static constexpr auto IN_GAME_BUDDY_INVITE_NOTIFICATION_POPUP = "InGameBuddyInviteNotificationPopup";
    static constexpr auto ROOM_DETAILS_POPUP = "RoomDetailsPopup";
    static constexpr auto DISCARD_AREA = "DiscardArea";
    static constexpr auto COUNT_DOWN_BOX = "CountDownBox";
    static constexpr auto SCORE_CARD_POPUP = "ScoreCardPopup";
    static constexpr auto GENERAL_POPUP = "GeneralPopup";
    static constexpr auto BUDDY_INVITE_POPUP = "Popup_BuddyInvitePopup_Mc";
    static constexpr auto INGAME_BUDDY_INVITE_POPUP = "Popup_InGameBuddyInvitePopup_Mc";
    static constexpr auto INVITE_COUNTDOWN = "InviteCountDown_Mc";
    static constexpr auto BUY_CHIPS_POPUP = "Popup_BuyChips";
    static constexpr auto FREE_CHIPS_POPUP = "free_chips_popup";
    static constexpr auto CHOOSE_TABLE = "choose_table";
    // RummyEmbeddedAssets has a slot of the same name, but this one is meant for the loaded
    // bundles.
    static constexpr auto ONLINEPLAYERSLIST_POPUP = "LobbyScreen_OnlinePlayersList";
    static constexpr auto LobbyScreen_OnlinePlayersList_ItemMc = "LobbyScreen_OnlinePlayersList_ItemMc";
    static constexpr auto SETTINGS_POPUP = "SettingsPopup";
    // The same text as the bundle name DEMOGAMEPLAY_ASSET, used here for a class inside a bundle.
    static constexpr auto DEMO_GAME_PLAY = "Demogameplay";
    static constexpr auto DealerWelcomeMeg = "dealerWelcomeMeg";
    static constexpr auto DemoMegBox = "demomegbox";
    static constexpr auto LOCALE_LIST = "LocaleList";
    static constexpr auto LOCALE_LIST_ITEM = "LocaleListItem";
    static constexpr auto LANG_LIST_ITEM = "LangItemMc";
};

} // namespace kardelo
