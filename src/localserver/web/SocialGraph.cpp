/*
 * Answers the social network's calls from a list of people that is parsed once, at construction,
 * and from picture names listed at the same time. The shape of the path decides the reply, and
 * pictures are handed on to the content folder. Lookups by id all go through one linear search
 * whose empty result means a stranger. Strangers still get a profile, and only the two "me" paths
 * need a known token.
 */
#include "localserver/web/SocialGraph.h"

#include "runtime/core/Digest.h"

namespace kardelo::server {

quint32 stableHash(const QString& text)
{
    // Seven hex digits hold 28 bits, so the number is at most 268435455 and fits a signed 32-bit
    // integer too.
    return md5Hex(text).left(7).toUInt(nullptr, 16);
}

SocialGraph::SocialGraph(ContentFolder& content)
    : _content(content),
      _people(Json::parse(QString::fromUtf8(content.read("social/people.json").value_or("[]")))),
      _avatars(content.baseNames("avatars")),
      _guestAvatars(content.baseNames("guests"))
{
}

WebAnswer SocialGraph::answer(const QString& path, const WebRequest& request)
{
    // The only thing that is ever posted is the deletion of an app request, and none is kept.
    if (request.isPost)
        return WebAnswer::json(true);
    // This comes before the fallback below, which would take "42/picture" as a whole for an id.
    if (const QString ending = "/picture"; path.endsWith(ending))
        return _content.answer(avatarOf(path.chopped(ending.size())) + ".png");
    if (path == "users")
        return WebAnswer::json(publicProfile(request.url.queryValue("id")));
    if (path == "me/likes")
        return WebAnswer::json(Value::map({{"data", Value::list()}}));
    if (path != "me" && path != "me/friends")
        return WebAnswer::json(publicProfile(path));

    const QString id = request.url.queryValue("access_token");
    if (person(id).isNone())
        return {401, "Unknown access token"};
    return WebAnswer::json(path == "me" ? person(id) : Value::map({{"data", friendsOf(id)}}));
}

bool SocialGraph::areFriends(const QString& one, const QString& other) const
{
    return one != other && !person(one).isNone() && !person(other).isNone();
}

Value SocialGraph::person(const QString& id) const
{
    for (const Value& person : _people.items()) {
        if (person["id"].toString() == id)
            return person;
    }
    return {};
}

Value SocialGraph::friendsOf(const QString& id) const
{
    Value friends = Value::list();
    for (const Value& person : _people.items()) {
        // Nobody is listed as their own friend: of the people A, B and C, A gets B and C.
        if (person["id"].toString() == id)
            continue;
        Value entry = publicProfile(person["id"].toString());
        entry.set("installed", person["installed"].toBool());
        friends.append(entry);
    }
    return friends;
}

Value SocialGraph::publicProfile(const QString& id) const
{
    const Value known = person(id);
    const QString name = known.isNone() ? "Player" : known["name"].toString();
    return Value::map({{"id", id}, {"name", name}, {"first_name", name.section(' ', 0, 0)}});
}

QString SocialGraph::avatarOf(const QString& id) const
{
    if (const Value known = person(id); !known.isNone())
        return "avatars/" + known["avatar"].toString();
    // The server's own players carry their names in their ids.
    for (const QString& avatar : _avatars) {
        // An id "x_MIRA" matches a picture named "mira". The first match in the list wins.
        if (id.endsWith(avatar, Qt::CaseInsensitive))
            return "avatars/" + avatar;
    }
    // Guests have faces of their own, so that nobody meets a twin at the table.
    return _guestAvatars.isEmpty() ? QString() : "guests/" + _guestAvatars[stableHash(id) % _guestAvatars.size()];
}

} // namespace kardelo::server
