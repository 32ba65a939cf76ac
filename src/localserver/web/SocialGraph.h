#pragma once

#include "localserver/web/ContentFolder.h"

namespace kardelo::server {

/// The social network's web API over the people of content/social/people.json, who are all friends with each other.
/// An access token is simply its person's id.
class SocialGraph {
public:
    explicit SocialGraph(ContentFolder& content);

    /// `path` is what follows the graph's address, such as "me/friends".
    WebAnswer answer(const QString& path, const WebRequest& request);
    bool areFriends(const QString& one, const QString& other) const;

private:
    Value person(const QString& id) const;
    Value friendsOf(const QString& id) const;
    Value publicProfile(const QString& id) const;
    /// The path of the picture, without its ending.
    QString avatarOf(const QString& id) const;

    ContentFolder& _content;
    Value _people;
    QStringList _avatars;
    QStringList _guestAvatars;
};

/// A number that is the same for the same text in every run.
quint32 stableHash(const QString& text);

} // namespace kardelo::server
