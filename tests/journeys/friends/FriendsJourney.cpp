/*
 * Carries out the steps that the journeys among friends share. Some helpers act for other people,
 * through scripted devices or directly on the server; others read or tap what the player's client
 * shows. Those that change something on the server for the player settle before they return where
 * the next step depends on the news. The list is searched again at each call, so no row is kept
 * from before a change.
 */
#include "journeys/friends/FriendsJourney.h"

#include "localserver/players/PlayerService.h"

namespace kardelo {

namespace {

// "Meera Nair" becomes "meera", so two people in one test need different first names.
QString idOf(const QString& name)
{
    return name.section(' ', 0, 0).toLower();
}

// Walks down the tree of shown objects and stops at each row, without looking inside it. The rows
// come out in the order of the tree, which the tests compare.
void collectRows(const Ref<DisplayObject>& object, std::vector<Ref<Sprite>>& rows)
{
    if (const auto row = object.as<FriendsListItemClass>())
        return rows.push_back(row->display());
    for (const auto& child : object->childSpan())
        collectRows(child, rows);
}

std::vector<Ref<Sprite>> allRows()
{
    std::vector<Ref<Sprite>> rows;
    collectRows(StageTest::findShown<FriendsListPopup>(), rows);
    return rows;
}

QString captionOf(const Ref<Sprite>& row)
{
    return row->child<TextField>("friendName_txt")->text();
}

} // namespace

ScriptedPlayer& FriendsJourney::stranger(const QString& name)
{
    // The vector holds pointers, so the references given out stay valid when it grows. The people
    // stay online as long as the fixture lives.
    return *_people.emplace_back(std::make_unique<ScriptedPlayer>(*this, server, idOf(name), name));
}

ScriptedPlayer& FriendsJourney::buddy(const QString& name)
{
    // Name and friendship are entered before the person connects, so that both are known when they
    // come online.
    server.editPlayer(idOf(name), [&](server::PlayerRecord& player) { player.name = name; });
    buddies().makeBuddies(GUEST_ID, idOf(name));
    return stranger(name);
}

ScriptedPlayer& FriendsJourney::acquaintance(const QString& name)
{
    ScriptedPlayer& person = stranger(name);
    // Here the person connects first. Settling lets the news of the acquaintance reach the player
    // before the list is opened.
    buddies().makeTemporaryBuddies(GUEST_ID, person.id());
    settle();
    return person;
}

void FriendsJourney::askToBeBuddies(ScriptedPlayer& sender)
{
    sender.send("cm.addbuddy", {{"FacebookID", GUEST_ID}, {"InviteeNickName", ""}});
}

void FriendsJourney::inviteToGame(ScriptedPlayer& sender, int seat)
{
    sender.send("cm.gameinvite", {{"FacebookID", GUEST_ID}, {"InviteeNickName", ""}, {"SeatNo", seat}});
}

QString FriendsJourney::outcome(const ScriptedPlayer& sender)
{
    // Reads the newest answer only. Whether a further one has come at all is told by the count of
    // the messages.
    return sender.last("InvitationResponse").getText("ResponseType");
}

void FriendsJourney::seatAlone(ScriptedPlayer& person, int bet)
{
    // The plan has to stand before the search that uses it.
    server.arrange({.size = 3, .bots = BotStyle::NeverWins});
    person.findTable(bet);
}

void FriendsJourney::shareTable(ScriptedPlayer& other)
{
    enterTable({.size = 2, .deals = {losingDeal()}});
    // The name of the room is known only once the player has entered. The deal is awaited last,
    // when both places are filled.
    other.enterTable(GameData::get().room->name);
    awaitDeal();
}

bool FriendsJourney::isSeatedWith(const ScriptedPlayer& other)
{
    // Asks both sides: the server must have the two seated, and the client must show the other in
    // that same seat. The seat is compared with NO_SEAT before it is used to look one up.
    const server::Company& company = server.table(GUEST_ID).company();
    const int otherSeat = company.seatOf(other.id());
    return company.seatOf(GUEST_ID) != server::NO_SEAT && otherSeat != server::NO_SEAT &&
           seat(otherSeat)->fbID == other.id();
}

void FriendsJourney::setChips(qint64 chips)
{
    server.editPlayer(GUEST_ID, [=](server::PlayerRecord& player) { player.chips = chips; });
    server.service<server::PlayerService>().sendBalance(GUEST_ID);
    // Gives the client time to take in the balance, as the next tap may depend on it.
    settle();
}

Ref<Sprite> FriendsJourney::row(const QString& name)
{
    for (const Ref<Sprite>& candidate : allRows()) {
        // Part of the caption is enough, so "Meera" also finds "Meera Nair" and a row headed by an
        // invitation. The first match wins.
        if (captionOf(candidate).contains(name))
            return candidate;
    }
    throw Error("No row mentions " + name);
}

QStringList FriendsJourney::rows()
{
    QStringList descriptions;
    for (const Ref<Sprite>& row : allRows()) {
        QString description = captionOf(row) + ':';
        for (const auto& child : row->childSpan()) {
            // Hidden buttons are left out, and so are those named otherwise, such as
            // playerInfoBtn. A row without any reads "Meera:".
            if (child->visible() && child->name().endsWith("_btn"))
                description += ' ' + child->name();
        }
        descriptions << description;
    }
    return descriptions;
}

void FriendsJourney::tapInvite(const QString& name)
{
    for (const auto& object : shownObjects()) {
        // The whole name has to match here, unlike in row().
        if (const auto field = object.as<TextField>(); field && field->name() == "nameTxt" && field->text() == name) {
            const auto invite = field->parent()->child("invite_btn");
            // A row holds both buttons. Where the invitation to a game is hidden, the request to
            // become buddies takes its place.
            return tap(invite->visible() ? invite : field->parent()->child("ingame_add_buddy_btn"));
        }
    }
    throw Error("The list does not offer " + name);
}

void FriendsJourney::askSeatToBeBuddy(int number)
{
    tap(seat(number)->display()->child("imgHolder"));
    tapNamed("btn2");
}

void FriendsJourney::tapAtOnce(const std::vector<Ref<DisplayObject>>& buttons)
{
    // Sends the events straight to the buttons, with no settling in between, so that the second is
    // handled before the first can have had any effect from the server.
    for (const auto& button : buttons)
        button->dispatchEvent(PointerEvent(PointerEvent::TAP));
    settle();
}

QString FriendsJourney::sentence(const QString& key, const QString& name)
{
    return LocaleManager::getInstance()->getComposedString(key, name);
}

void FriendsJourney::awaitText(const QString& text)
{
    await(text, [&] { return shows(text); });
}

void FriendsJourney::awaitNoInvitation()
{
    // Waits for any kind of invitation popup, the toasts at a table as well as those in the lobby.
    await("the end of the invitation's popup", [] { return !findShown<InvitationPopup>(); });
}

} // namespace kardelo
