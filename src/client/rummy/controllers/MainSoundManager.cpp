/*
 * Maps the client's sound ids to clips and passes each request on to the one `SoundPlayer`. The
 * clips are registered when the manager is first made, so callers need only an id. Starting a
 * sound depends on the stored setting and on the level-up sound, whereas stopping and fading do
 * not.
 */
#include "client/rummy/controllers/MainSoundManager.h"

#include "client/rummy/classes/LocalStorage.h"
#include "runtime/sound/SoundPlayer.h"

namespace kardelo {

namespace {

using Id = MainSoundManager;

// Ids and clips are not one to one: DECLARATION_CARD and BUY_CHIPS share a clip but remain
// separate ids, each stopped or faded under its own name.
constexpr std::pair<const char*, const char*> CLIPS[] = {
    {Id::BG, "RummyBG"},
    {Id::SEND_GIFT, "SendGiftToDiffernt"},
    {Id::TAKE_SEAT, "TakeSeat"},
    {Id::TIMER, "CountdownTimer"},
    {Id::TIMELOOP, "TimeLoop"},
    {Id::CONGRATULATIONS, "Congratulations"},
    {Id::CARDS_FLIP, "CardsFlip"},
    {Id::CARD_SELECT, "CardSelect"},
    {Id::CARD_PICK, "CardPick"},
    {Id::CARD_MIX, "CardMix"},
    {Id::CARD_DISCARD, "CardDiscard"},
    {Id::BUY_RECIEVE_GIFT, "BuyOrRecieveGift"},
    {Id::BUTTON1, "Button1"},
    {Id::LEVEL_UP, "LevelUp"},
    {Id::WINNER, "Winner"},
    {Id::DECLARATION_CARD, "Declaration"},
    {Id::BUY_CHIPS, "Declaration"},
    {Id::JOIN_ROOM, "JoinRoom"},
    {Id::INBOX, "Inbox"},
    {Id::PLAYER_TURN, "PlayerTurn"},
    {Id::TO_LOBBY, "ToLobby"},
    {Id::PLAY_NOW, "PlayNow"},
    {Id::LOOSER, "Looser"},
    {Id::QUICK_RUMMY, "QuickRummy"},
    {Id::BUDDY_INVITE_POPUP, "BuddyInvitePopupSound"},
};

void withPlayer(const std::function<void(SoundPlayer&)>& work)
{
    // The player is fetched inside the try as well, so an `Error` from creating it is dropped just
    // like one from the work itself.
    try {
        work(*SoundPlayer::getInstance());
    } catch (const Error&) {
        // A sound that does not play is not worth a word.
    }
}

} // namespace

MainSoundManager::MainSoundManager(Token)
{
    for (const auto& [id, clip] : CLIPS)
        SoundPlayer::getInstance()->add(id, clip);
}

void MainSoundManager::playSound(const QString& id, int loops, double volume, Milliseconds offset, bool resumeFade)
{
    withPlayer([&](SoundPlayer& player) {
        // The setting is read anew for each sound, so a change applies from the next one on. It
        // does not stop what is already playing.
        const bool isSoundOn = LocalStorage::getInstance()->usersettings()._isMute;
        // This holds for the level-up sound too: asked for again while it plays, it does not start
        // over.
        if (isSoundOn && !isLevelUpSoundPlaying())
            player.play(id, volume, offset, loops, resumeFade);
    });
}

void MainSoundManager::stopSound(const QString& id)
{
    withPlayer([&](SoundPlayer& player) { player.stop(id); });
}

void MainSoundManager::stopAllSound()
{
    SoundPlayer::getInstance()->stopAll();
}

void MainSoundManager::muteSound()
{
    SoundPlayer::getInstance()->setMuted(true);
}

void MainSoundManager::unMuteSound()
{
    SoundPlayer::getInstance()->setMuted(false);
}

void MainSoundManager::fadeSound(const QString& id)
{
    withPlayer([&](SoundPlayer& player) { player.fade(id, 0.5, 1000, true); });
}

bool MainSoundManager::isLevelUpSoundPlaying() const
{
    return SoundPlayer::getInstance()->isPlaying(LEVEL_UP);
}

void playButtonSound()
{
    MainSoundManager::getInstance()->playSound(MainSoundManager::BUTTON1, 1);
}

} // namespace kardelo
