#pragma once

#include "client/rummy/externals/SocialManager.h"

namespace kardelo {

/// The older manager of the social network, over its web API. It never serves a run: the start-up hands it the deletion
/// of used app requests and the daily bonus its post, and nothing else reaches it.
class FBManager : public SocialManager {
public:
    static Ref<FBManager> GetInstance();

    void Initialize() override;
    void sendRequest(const RummyRequest& request) override;

    void OnAPIInit(const Value& answer, const Value& failure) override;
    void OnLoginResponse(const Value& answer, const Value& failure) override;
    void OnUserInfo(const Value& answer, const Value& failure) override;
    void OnRummyFriendsInfo(const Value& answer, const Value& failure) override;
    void OnNonRummyFriendsInfo(const Value& answer, const Value& failure) override;
    void OnGetUserName(const Value& answer, const Value& failure) override;
    void OnInviteSent(const Value& answer, const Value& failure) override;
    void OnQRInviteSent(const Value& answer) override { OnInviteSent(answer, {}); }
    void OnGiftNitificationSent(const Value& answer, const Value& failure) override;
    void OnFriendsWallPost(const Value& answer) override { OnPostToWall(answer, {}); }
    void CreditsCallback(const Value& answer) override;

private:
    void post(const RummyRequest& request);
    void logIn(const RummyRequest&);
    void logOut(const RummyRequest&);
    void requestProfile(const RummyRequest&);
    void requestFriends(const RummyRequest&);
    void requestUserName(const RummyRequest& request);
    void requestFanPageLike(const RummyRequest&);
    void inviteFriend(const RummyRequest& request);
    void inviteGroup(const RummyRequest&);
    void postOnFriendsWall(const RummyRequest& request);
    void addFriend(const RummyRequest& request);
    void announceGift(const RummyRequest& request);
    void buyChips(const RummyRequest& request);

    int _creditsToPay = 0;
};

} // namespace kardelo
