#pragma once

#include "client/rummy/externals/SNManager.h"

namespace kardelo {

/// What the two managers of the social network have in common: feed posts' stream ids, and app requests.
class SocialManager : public SNManager {
public:
    QString getLoginId() const override;
    /// Reports the last post to analytics, if it was made.
    void OnPostToWall(const Value& answer, const Value& failure) override;

protected:
    static constexpr auto READ_PERMISSIONS = "user_photos,user_birthday";
    static constexpr auto INVITATION_MESSAGE = "Inviting you to play Kardelo.";
    static constexpr auto INVITATION_TITLE = "Invite Friends";
    static constexpr auto GIFT_TITLE = "Sending gift";

    static QString gamePage();
    /// Takes a new stream id, and gives the link for the post that carries it.
    QString newPostLink();

    /// Makes the signed-in player from the own profile, and raises `FB_INIT_COMPLETE`.
    void signIn(const QString& id, const QString& name, const QString& gender, const QString& mail,
                const QString& birthday, const QString& location);
    /// Tells the game server who got an app request.
    void reportAppRequest(const Value& answer) const;
    void deleteAppRequest(const RummyRequest& request);

private:
    QString _streamId;
};

} // namespace kardelo
