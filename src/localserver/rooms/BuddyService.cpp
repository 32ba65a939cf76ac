/*
 * Keeps the buddy relations and tells online users about changes in the people they list.
 * Permanent relations live in the database as two rows, one for each direction, while presence,
 * variables and temporary buddies live in memory. An entry in the online map is created by the
 * first list request and erased at logout. Updates pass through one description of a buddy as seen
 * by one owner, so the map must be changed before anyone is told.
 */
#include "localserver/rooms/BuddyService.h"

#include "localserver/LocalServer.h"
#include "runtime/room/Operations.h"

namespace kardelo::server {

namespace operation = room::operation;

BuddyService::BuddyService(LocalServer& server) : Service(server)
{
    server.database().run("CREATE TABLE IF NOT EXISTS buddies (owner TEXT, buddy TEXT, PRIMARY KEY (owner, buddy))");
    server.rooms().onOperation(operation::BUDDY_LIST, {this, &BuddyService::onListRequest});
}

void BuddyService::makeBuddies(const QString& one, const QString& other)
{
    // One direction is enough to check, since both rows are inserted together.
    if (one == other || areBuddies(one, other))
        return;
    server().database().run("INSERT INTO buddies VALUES (?, ?), (?, ?)", {one, other, other, one});
    for (const auto& [owner, buddy] : {std::pair(one, other), std::pair(other, one)}) {
        // The temporary mark has to go before the entry is described, or the owner would be told
        // that the new permanent buddy is temporary.
        if (const auto presence = _online.find(owner); presence != _online.end())
            presence->second.temporaryBuddies.erase(buddy);
        tell(owner, operation::BUDDY_ADD, buddy);
    }
}

void BuddyService::makeTemporaryBuddies(const QString& one, const QString& other)
{
    for (const auto& [owner, buddy] : {std::pair(one, other), std::pair(other, one)}) {
        // The two sides are handled apart, so one may gain an entry while the other is offline.
        // The online check must precede lists(), which throws for an owner without presence.
        if (owner == buddy || !_online.contains(owner) || lists(owner, buddy))
            continue;
        _online[owner].temporaryBuddies.insert(buddy);
        tell(owner, operation::BUDDY_ADD, buddy);
    }
}

bool BuddyService::areBuddies(const QString& one, const QString& other) const
{
    return !server().database().run("SELECT 1 FROM buddies WHERE owner = ? AND buddy = ?", {one, other}).empty();
}

QStringList BuddyService::permanentBuddies(const QString& name) const
{
    QStringList names;
    for (const auto& row : server().database().run("SELECT buddy FROM buddies WHERE owner = ? ORDER BY rowid", {name}))
        names.append(row[0].toString());
    return names;
}

void BuddyService::setVariables(const QString& name, const TypedObject& variables)
{
    const auto presence = _online.find(name);
    // Unchanged variables are not sent again.
    if (presence == _online.end() || presence->second.variables == variables)
        return;
    presence->second.variables = variables;
    announce(name);
}

void BuddyService::announce(const QString& name)
{
    tellListers(operation::BUDDY_VARIABLES, name);
}

void BuddyService::loggedOut(Session& session)
{
    // Erasing first makes the description say offline; the same operation announces both coming
    // and going. The user's own temporary buddies are forgotten here, but others keep this user in
    // theirs.
    if (_online.erase(session.name()) > 0)
        tellListers(operation::BUDDY_ONLINE, session.name());
}

void BuddyService::onListRequest(Session& session, const TypedObject&)
{
    const QString& owner = session.name();
    // The presence must exist before describe() looks up the owner. A repeated request finds it,
    // gets a fresh list and causes no second announcement.
    const auto [presence, hasComeOnline] = _online.try_emplace(owner);
    TypedArray buddies;
    for (const QString& buddy : permanentBuddies(owner))
        buddies.add(describe(buddy, owner));
    // No name appears twice, because a buddy who becomes permanent leaves this set and a permanent
    // one is not added to it.
    for (const QString& buddy : presence->second.temporaryBuddies)
        buddies.add(describe(buddy, owner));
    session.post(operation::BUDDY_LIST, {{"buddies", buddies}});
    if (hasComeOnline)
        tellListers(operation::BUDDY_ONLINE, owner);
}

// The owner must be online. The set in memory is asked first, which spares a query for temporary
// buddies.
bool BuddyService::lists(const QString& owner, const QString& buddy) const
{
    return _online.at(owner).temporaryBuddies.contains(buddy) || areBuddies(owner, buddy);
}

TypedObject BuddyService::describe(const QString& buddy, const QString& owner) const
{
    const auto player = server().players().find(buddy);
    const auto presence = _online.find(buddy);
    const bool isOnline = presence != _online.end();
    return {{"name", buddy},
            {"nickName", player ? player->name : ""},
            {"online", isOnline},
            {"temporary", _online.at(owner).temporaryBuddies.contains(buddy)},
            {"variables", isOnline ? presence->second.variables : TypedObject()}};
}

void BuddyService::tell(const QString& owner, const char* operation, const QString& buddy) const
{
    // Having a session is not enough: until the owner has asked for the list there is no presence,
    // and describe() would throw.
    if (const Ref<Session> session = server().rooms().session(owner); session && _online.contains(owner))
        session->post(operation, {{"buddy", describe(buddy, owner)}});
}

void BuddyService::tellListers(const char* operation, const QString& buddy) const
{
    for (const auto& [owner, presence] : _online) {
        if (lists(owner, buddy))
            tell(owner, operation, buddy);
    }
}

} // namespace kardelo::server
