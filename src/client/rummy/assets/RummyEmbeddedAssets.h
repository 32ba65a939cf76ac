/*
 * Gives each embedded class a named constant that stays a mere name until it is used. Converting a
 * slot, reaching through its arrow or testing it calls get(), which prefers a class stored by
 * set() and otherwise searches the embedded bundle. So a slot follows a later set() without being
 * changed itself, and nothing is looked up when the constants are made. Unlike the names in
 * RummyAssets, these need no call to loadAsset().
 */
#pragma once

#include "runtime/art/ClipClass.h"

namespace kardelo {

/// The designed classes that ship as part of the application. A slot holds the clip of its name in art/Embedded.
///
///     auto button = RummyEmbeddedAssets::Table_Btn_Drop->create<Button>();
struct RummyEmbeddedAssets {
    RummyEmbeddedAssets() = delete;

    /// Empty when the slot is.
    static Ref<ClipClass> get(const QString& slotName);
    // Replaces what the slot gives from the next lookup on. An empty class is stored too and hides
    // the embedded one, so it empties the slot rather than restoring it. The name is not checked:
    // one that no slot has is stored all the same.
    static void set(const QString& slotName, Ref<ClipClass> designClass);

    /// Stands for the class in one slot, wherever a `Ref<ClipClass>` would.
    struct Slot {
        // Points at a string literal, which lives as long as the program and lets each slot be a
        // compile-time constant.
        const char* name;

        // Implicit, so that a slot can be passed straight to a function that takes a class. Every
        // conversion is a new lookup; code that needs the same class several times may keep the
        // Ref.
        operator Ref<ClipClass>() const { return get(name); }
        // The returned Ref is a temporary whose own arrow is applied next, and it holds the class
        // until the full expression ends. On an empty slot there is no class to reach, so test the
        // slot first where that can happen.
        Ref<ClipClass> operator->() const { return get(name); }
        // Tells whether the slot has a class at this moment, not whether it has a name. Being
        // explicit, it works in a condition but keeps a slot from turning into a number.
        explicit operator bool() const { return bool(get(name)); }
    };

    // The string is what is looked up, and the compiler does not compare it with the constant's
    // name. When adding a slot, write the same name twice; a slip in the string gives an empty
    // slot.
    static constexpr Slot GameScreen_GameLog_Suits{"GameScreen_GameLog_Suits"};
    static constexpr Slot GameScreen_GameLog_Msg{"GameScreen_GameLog_Msg"};
    static constexpr Slot GameScreen_CountDown{"GameScreen_CountDown"};
    static constexpr Slot Popup_AchievementUnlockedPopup{"Popup_AchievementUnlockedPopup"};
    static constexpr Slot LevelUpPopup{"LevelUpPopup"};
    static constexpr Slot Popup_CongratsPopups{"Popup_CongratsPopups"};
    static constexpr Slot Popup_ComingSoonPopup{"Popup_ComingSoonPopup"};
    // Spelt with "Gifts" and "Popop", whereas the item below has "Gift". Changing the string alone
    // would look up another name.
    static constexpr Slot Popup_GiftsSystemPopop{"Popup_GiftsSystemPopop"};
    static constexpr Slot Popup_GiftSystemItem{"Popup_GiftSystemItem"};
    static constexpr Slot Nav_Tab_Player_Profile{"Nav_Tab_Player_Profile"};
    static constexpr Slot Nav_Tab_Gift{"Nav_Tab_Gift"};
    static constexpr Slot Popup_AcceptGift{"Popup_AcceptGift"};
    // The row is among the slots that need art, while Popup_Scoreboard_Mc is among those that may
    // be empty. The four player profile parts below and Popup_PlayerProfile are divided in the
    // same way.
    static constexpr Slot Popup_Scoreboard_Row{"Popup_Scoreboard_Row"};
    static constexpr Slot Popup_RoomPassword{"Popup_RoomPassword"};
    static constexpr Slot Popup_PlayerProfile_AchievementsGallery{"Popup_PlayerProfile_AchievementsGallery"};
    static constexpr Slot Popup_PlayerProfile_DetailsComp{"Popup_PlayerProfile_DetailsComp"};
    static constexpr Slot Popup_PlayerProfile_GiftInventory{"Popup_PlayerProfile_GiftInventory"};
    static constexpr Slot Popup_PlayerProfile_GiftInventoryItem{"Popup_PlayerProfile_GiftInventoryItem"};
    static constexpr Slot Popup_Inbox_Scrollbar{"Popup_Inbox_Scrollbar"};
    static constexpr Slot Popup_Howtoplay{"Popup_Howtoplay"};
    static constexpr Slot Popup_Bonus{"Popup_Bonus"};
    static constexpr Slot Table_Btn_Group{"Table_Btn_Group"};
    static constexpr Slot Table_Btn_Info{"Table_Btn_Info"};
    static constexpr Slot Table_Btn_Submit{"Table_Btn_Submit"};
    static constexpr Slot Table_Btn_Drop{"Table_Btn_Drop"};
    static constexpr Slot Table_Btn_Add{"Table_Btn_Add"};
    static constexpr Slot Table_AddbuddyProfileMc{"Table_AddbuddyProfileMc"};
    static constexpr Slot Table_SpectatorMsg{"Table_SpectatorMsg"};
    static constexpr Slot GameScreen_TableInfo_Mc{"GameScreen_TableInfo_Mc"};
    static constexpr Slot Popup_InGameBuddyInviteList_Mc{"Popup_InGameBuddyInviteList_Mc"};
    static constexpr Slot GameBuddyInviteItem_Mc{"GameBuddyInviteItem_Mc"};
    static constexpr Slot BuddyInvite_Scrollbar_Mc{"BuddyInvite_Scrollbar_Mc"};
    static constexpr Slot AddBuddySeparator{"AddBuddySeparator"};
    static constexpr Slot Popup_GiftAchievements_Slot{"Popup_GiftAchievements_Slot"};
    static constexpr Slot Popup_GiftAchievements_Gift_Slot{"Popup_GiftAchievements_Gift_Slot"};
    static constexpr Slot WelcomeBonus_Mc{"WelcomeBonus_Mc"};
    static constexpr Slot Loading_Circle{"Loading_Circle"};

    // These need no art: what is built on an empty slot has no designed content.
    static constexpr Slot Main_BG{"Main_BG"};
    // Test such a slot before using its arrow: as a condition, HudMc is false when empty, while
    // the arrow itself checks nothing.
    static constexpr Slot HudMc{"HudMc"};
    static constexpr Slot LobbyScreen_Mc{"LobbyScreen_Mc"};
    static constexpr Slot TermsAndPolicyPopup_Mc{"TermsAndPolicyPopup_Mc"};
    static constexpr Slot LobbyScreen_RoomDetailsMc{"LobbyScreen_RoomDetailsMc"};
    static constexpr Slot LobbyScreen_RoomDetailsMc_Slot{"LobbyScreen_RoomDetailsMc_Slot"};
    static constexpr Slot LobbyScreen_RoomList_Mc{"LobbyScreen_RoomList_Mc"};
    static constexpr Slot LobbyScreen_RoomList_Scroll{"LobbyScreen_RoomList_Scroll"};
    static constexpr Slot LobbyScreen_RoomList_DropItem{"LobbyScreen_RoomList_DropItem"};
    static constexpr Slot LobbyScreen_RoomList_Item{"LobbyScreen_RoomList_Item"};
    // RummyAssets has the same text for a class in a loaded bundle. The two lookups are separate:
    // loading a bundle does not fill this slot.
    static constexpr Slot LobbyScreen_OnlinePlayersList{"LobbyScreen_OnlinePlayersList"};
    static constexpr Slot LobbyScreen_OnlinePlayersList_ItemMc{"LobbyScreen_OnlinePlayersList_ItemMc"};
    static constexpr Slot LobbyScreen_OnlinePlayersList_ScrollbarMc{"LobbyScreen_OnlinePlayersList_ScrollbarMc"};
    static constexpr Slot Game_Rules_Text_Content1{"Game_Rules_Text_Content1"};
    static constexpr Slot GameScreen_Mc{"GameScreen_Mc"};
    static constexpr Slot GameScreen_ChatMc{"GameScreen_ChatMc"};
    static constexpr Slot GameScreen_Chat_Scroll{"GameScreen_Chat_Scroll"};
    static constexpr Slot GameScreen_GameLog{"GameScreen_GameLog"};
    static constexpr Slot GameScreen_DiscardAreaMc{"GameScreen_DiscardAreaMc"};
    static constexpr Slot GameScreen_Callout{"GameScreen_Callout"};
    static constexpr Slot GameScreen_CardDealerAnimation{"GameScreen_CardDealerAnimation"};
    static constexpr Slot GameScreen_GM_Discard{"GameScreen_GM_Discard"};
    static constexpr Slot Popup_GeneralPopupMc{"Popup_GeneralPopupMc"};
    static constexpr Slot Popup_GiftMain{"Popup_GiftMain"};
    static constexpr Slot Popup_Scoreboard_Mc{"Popup_Scoreboard_Mc"};
    static constexpr Slot Popup_Redirect_To_Lobby{"Popup_Redirect_To_Lobby"};
    static constexpr Slot DropDownBox{"DropDownBox"};
    static constexpr Slot DropDownArrow{"DropDownArrow"};
    static constexpr Slot Popup_PlayerProfile{"Popup_PlayerProfile"};
    static constexpr Slot Popup_PlayerProfile_AchievementItem{"Popup_PlayerProfile_AchievementItem"};
    static constexpr Slot Popup_GoldToChips{"Popup_GoldToChips"};
    static constexpr Slot Popup_BuyPindroGold{"Popup_BuyPindroGold"};
    static constexpr Slot Popup_Contest{"Popup_Contest"};
    static constexpr Slot Popup_ContestLB{"Popup_ContestLB"};
    static constexpr Slot Popup_ContestLB_Item{"Popup_ContestLB_Item"};
    static constexpr Slot Popup_GroupInvite{"Popup_GroupInvite"};
    static constexpr Slot Popup_GroupInvite_Item{"Popup_GroupInvite_Item"};
    static constexpr Slot Popup_ConnectionLost{"Popup_ConnectionLost"};
    static constexpr Slot RummyTable_1{"RummyTable_1"};
    static constexpr Slot Seat_Mc_1{"Seat_Mc_1"};
    static constexpr Slot CloseDeckMc_1{"CloseDeckMc_1"};
    static constexpr Slot Table_Btn_Sort_Seq{"Table_Btn_Sort_Seq"};
    static constexpr Slot Table_Btn_Sort_Set{"Table_Btn_Sort_Set"};
    static constexpr Slot Table_Player_ClosedCards{"Table_Player_ClosedCards"};
    static constexpr Slot ThreeCardInviteFriendItem_Mc{"ThreeCardInviteFriendItem_Mc"};
    // "Challeng" lacks its last letter here but not in the next slot, so copy each name as it
    // stands.
    static constexpr Slot ThreeCardChallengInviteFriends_Mc{"ThreeCardChallengInviteFriends_Mc"};
    static constexpr Slot ThreeCardChallengeOwnandScorePopUp_Mc{"ThreeCardChallengeOwnandScorePopUp_Mc"};
    static constexpr Slot QuickRummyTable_Mc{"QuickRummyTable_Mc"};
    static constexpr Slot QuickRummyDiscard_Mc{"QuickRummyDiscard_Mc"};
    static constexpr Slot QuickRummyCardSlot_Mc{"QuickRummyCardSlot_Mc"};
    static constexpr Slot QRShowCard_Mc{"QRShowCard_Mc"};
    // A different slot from QuickRummyCardSlot_Mc above; the short and the long prefix are not
    // aliases.
    static constexpr Slot QRCardSlot_Mc{"QRCardSlot_Mc"};
    static constexpr Slot QRCardNew_Mc{"QRCardNew_Mc"};
    static constexpr Slot ThreeCardChallengePopUpWindow_Mc{"ThreeCardChallengePopUpWindow_Mc"};
    static constexpr Slot GameScreen_Dealer_Idle{"GameScreen_Dealer_Idle"};
    static constexpr Slot Popup_BuddyInvitePopup_Mc{"Popup_BuddyInvitePopup_Mc"};
    static constexpr Slot Popup_InGameBuddyInvitePopup_Mc{"Popup_InGameBuddyInvitePopup_Mc"};
    static constexpr Slot InviteCountDown_Mc{"InviteCountDown_Mc"};
    static constexpr Slot GameScreen_DeckMc{"GameScreen_DeckMc"};
    static constexpr Slot Deck_Highlight_Title{"Deck_Highlight_Title"};
    static constexpr Slot Deck_Highlight_LeftMc{"Deck_Highlight_LeftMc"};
    static constexpr Slot Deck_Highlight_RightMc{"Deck_Highlight_RightMc"};
    static constexpr Slot Deck_Highlight_Line{"Deck_Highlight_Line"};
    static constexpr Slot Cards_FaceCardsMc{"Cards_FaceCardsMc"};
    static constexpr Slot Popup_GiftAchievements{"Popup_GiftAchievements"};
    static constexpr Slot Popup_LeaderBoard{"Popup_LeaderBoard"};
    static constexpr Slot Popup_LeaderBoard_Item{"Popup_LeaderBoard_Item"};
    static constexpr Slot Popup_Inbox{"Popup_Inbox"};
    static constexpr Slot Popup_Inbox_Item{"Popup_Inbox_Item"};
    // Ends in "MC", not "Mc". Names set at run time are compared with regard to case.
    static constexpr Slot Hud_Leaderboard_MC{"Hud_Leaderboard_MC"};
    static constexpr Slot Hud_Leaderboard_Item{"Hud_Leaderboard_Item"};
};

} // namespace kardelo
