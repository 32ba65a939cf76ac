/*
 * Holds fixed English texts, grouped by the way they reach the player. Some are complete
 * sentences, some carry placeholders to be replaced, and some are fragments that need a name
 * before them or a value after them. For the groups kept in the language files the constant's name
 * is also part of the key, so a renamed constant no longer matches its entry. Numbers and card
 * names inside the texts are plain words that follow no setting or game state.
 */
#pragma once

namespace kardelo {

/// The game's messages in English. Nearly all that the player reads comes from the language files instead.
struct GameMessages {
    // The struct serves only as a named scope, so no object of it can be made.
    GameMessages() = delete;

    // Shown as they stand, whatever the language.
    static constexpr auto INSUFFICIENT_BALANCE_JOIN =
        "You do not have chips to play this game. To continue, convert your gold to chips.";
    // The same words as for joining, held separately: a change to one does not reach the other.
    static constexpr auto INSUFFICIENT_BALANCE_PLAY_NOW =
        "You do not have chips to play this game. To continue, convert your gold to chips.";
    static constexpr auto INSUFFICIENT_BALANCE_BUY_GIFT =
        "Insufficient chips. To continue, convert your gold to chips.";

    // In the free-chips popup until the language has replaced them.
    static constexpr auto FREECHIP_REFILL_TITLE = "REFILL";
    // The amount is written into the sentence, so a different refill reward needs a new text here
    // and in the translations.
    static constexpr auto FREECHIP_REFILL_TXT = "Refill to 250 chips and get back in form in your favorite game";
    static constexpr auto FREECHIP_OFFER_TITLE = "OFFERS";
    static constexpr auto FREECHIP_OFFER_TXT =
        "Earn Free chips by just by looking at the Offer wall and choosing the one you like";
    static constexpr auto FREECHIP_INVITE_TITLE = "invite friends";
    static constexpr auto FREECHIP_INVITE_TXT =
        "Earn 1000 Chips with every invite and 4000  when they join.Invite 250 friends to get 10,000 Chips";

    // "%nm%" stands for the name of the player, "%d1%" and "%d2%" for numbers.
    static constexpr auto ASK_TODESCARD = "%nm%, please discard a card to make a valid show.";
    // With the name "Ana" put in, this reads "Welcome Ana, have a seat and wait for the next
    // round."
    static constexpr auto TABLE_SPECTATOR_MSG = "Welcome %nm%, have a seat and wait for the next round.";
    // Two different numbers are needed: "%d1%" is the reward at once and "%d2%" the one for
    // friends who join. With 1000 and 4000 it starts "You earn 1000 Chips. You will earn more 4000
    // Chips".
    static constexpr auto cm_INVITE_BONUS =
        "You earn %d1% Chips. You will earn more %d2% Chips when your friends join Kardelo.";

    // The language files hold these under "messages." and the name.
    static constexpr auto PickErrorMessage = "You can't draw a card now.";
    static constexpr auto PickDiscardedJokerErrorMessage = "A discarded joker can't be picked up.";
    static constexpr auto DiscardErrorMessage = "Your turn: draw a card, then discard one.";
    static constexpr auto DiscardCardMessage = "Now discard a card.";
    // Ends in a colon without a space, so whatever names the card has to bring its own gap.
    static constexpr auto CardPickMessage = "You took from the open pile:";
    static constexpr auto NotYourTurnMessage = "Please wait for your turn.";
    static constexpr auto PickErrorSpectator = "You are only watching this round.";
    // A fragment that starts with a verb: it needs a player's name and a space before it, as in
    // "Ana made a wrong show."
    static constexpr auto WrongDeclarationMessage = "made a wrong show.";
    // Starts with the colon, so the name goes directly before it without a space: "Ana: making a
    // show."
    static constexpr auto DeclareRummyMessage = ": making a show.";
    static constexpr auto InitShowError = "You need 13 cards to make a show.";
    static constexpr auto ShowInitiated = "You have started a show.";
    // Speaks to the player who made the show, while ValidShowSubmitted is a fragment to follow a
    // player's name.
    static constexpr auto ValidShowSubmittedWinner = "Your show is valid!";
    static constexpr auto WaitForOpponentEvaluation = "Waiting for the others' cards.";
    static constexpr auto ValidShowSubmitted = ": a valid show!";
    static constexpr auto SubmitCardsForEvaluation = "Group your cards and submit them.";
    static constexpr auto ShuffledDiscardCard = "The discards were shuffled into a new deck.";
    static constexpr auto DeckOver = "The closed deck has run out.";
    static constexpr auto SHOW_TIMED_OUT = "Time is up for the show.";
    // A question, as are e_SUBMIT_CARD, e_MIDDLE_DROP and e_RAN_OUT_OF_CHIPS, so it makes sense
    // only where the player can agree or refuse.
    static constexpr auto e_TO_LOBBY = "If you leave now, you lose this game. Leave anyway?";
    static constexpr auto e_SUBMIT_CARD = "Are you ready to show your cards?";
    static constexpr auto e_MIDDLE_DROP = "Drop out of this round?";
    // This text and the two after it break off before the count-down, so a number has to follow,
    // with a space before it.
    static constexpr auto e_GAME_WON = "You won! Back to the lobby in";
    static constexpr auto e_GAME_LOST = "Better luck next time! Back to the lobby in";
    static constexpr auto e_GAME_SPECT_MSG = "The game is over. Back to the lobby in";
    static constexpr auto e_DEFAULT_WIN = "Everybody else has left, so you win!";
    static constexpr auto e_REDIRECT_TO_LOBBY = "The other players have left. Let's go back to the lobby.";
    static constexpr auto e_RAN_OUT_OF_CHIPS = "You have run out of chips. Would you like to get more?";
    static constexpr auto e_OPPONENT_LEFT_GAME = "Your opponent has left. Please wait for another player.";
    static constexpr auto WELCOMEMESSAGE = "Welcome to Kardelo! Your table is waiting.";
    static constexpr auto cm_INVITE_TITLE = "Invitation bonus";
    static constexpr auto cm_errormsg = "Something went wrong. Please try again.";

    // The language files hold the hints of the demo game under their bare names.
    static constexpr auto DEMO_WELCOME_MEG = "Welcome! Let's learn Rummy in one quick game.";
    // The hints of this group describe one particular course of play. Where they name a card or
    // quote a button, such as "Sequences", "Sets", "Discard" or "Show", the text must change
    // together with the demo's cards or captions.
    static constexpr auto OPPONENT_JOINED = "Your opponent is here. Arrange all 13 cards in sequences and sets to win.";
    static constexpr auto SORT_SEQ_MESSAGE = "A sequence is 3 or more cards of one suit in a row. Tap \"Sequences\".";
    static constexpr auto SORT_SET_MESSAGE = "A set is 3 or 4 cards of one rank. Tap \"Sets\".";
    static constexpr auto BOT_TURN_MESSAGE = "It is your opponent's turn.";
    static constexpr auto PICK_OPENDECK_MESSAGE = "The open card fits your hand. Tap it to take it.";
    // Fits only a hand in which the jack of diamonds is the spare card; the card is not filled in
    // from the hand.
    static constexpr auto DISCARD_MESSAGE = "You don't need the jack of diamonds. Tap it, then \"Discard\".";
    static constexpr auto DISCARD_AT_DECLARE_MESSAGE = "Drag the eight of clubs to the slot to finish.";
    static constexpr auto PICK_CLOSEDECK_MESSAGE = "Your turn. Tap the closed deck to draw a card.";
    static constexpr auto DECLARE_MESSAGE = "All your groups are complete. Tap \"Show\"!";
    // Differs from WELCOMEMESSAGE and WeclomeMessage only in spelling, yet each holds its own
    // text, so check the exact name before using one.
    static constexpr auto WELCOME_MESSAGE = "Welcome to the practice table.";

    // Not shown anywhere at present.
    static constexpr auto WeclomeMessage = "Welcome to the table.";
    static constexpr auto TimeUp = "Your time is up.";
    static constexpr auto MiddleDropMessage = "You have dropped out of this round.";
    static constexpr auto SubmitCardError = "These cards can't be submitted.";
    static constexpr auto FIRST_TIME_MSG = "Welcome! Here are your first chips.";
    static constexpr auto FIRST_TIME_MSG_ON_WALL = "I have just started playing Rummy on Kardelo.";
    static constexpr auto e_NONE = "";
    // Repeats the words of PickErrorMessage under a separate name; changing one leaves the other
    // as it was.
    static constexpr auto e_PICK_ERROR = "You can't draw a card now.";
    static constexpr auto e_NOT_YOUR_TURN = "It is not your turn.";
    static constexpr auto e_DISCARD_ERROR = "Draw a card before you discard one.";
    static constexpr auto e_RESET_LOGIN = "You can choose another login at the next start.";
    static constexpr auto e_PLAYER_LEFT = "A player has left the table.";
    static constexpr auto e_ROUND_WON = "You have won this round!";
    static constexpr auto e_PLAYER_KICKED = "You are out of this game.";
    static constexpr auto e_SHOW_CARD_FROM_SERVER = "Your cards were submitted for you.";
    static constexpr auto e_GIFT_NOT_SELECTED = "Choose a gift first.";
    static constexpr auto e_GIFT_SENT = "Your gift is on its way.";
    static constexpr auto e_COMING_SOON = "Coming soon!";
    static constexpr auto ADTEXT = "Advertisement";
    static constexpr auto FREECHIP_CURRENTBAL_TXT = "Your balance";
    // The figure is text, not a number, and is not tied to any balance.
    static constexpr auto FREECHIP_CURRENTBAL_VAL = "0";
};

} // namespace kardelo
