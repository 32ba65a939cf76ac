#pragma once

#include "client/rummy/externals/SNInterface.h"
#include "runtime/core/EventDispatcher.h"

namespace kardelo {

/// The base of the account managers, one for each way of signing in. It does nothing; each overrides what it serves.
class SNManager : public EventDispatcher, public SNInterface {
public:
    /// The social app id: the start-up value "appId", or else the setting "social/appId".
    static QString APP_ID();
    /// A social-network manager apart from the one that serves the run.
    static Ref<SNManager> GetInstance();

    /// The user name for the game server.
    virtual QString getLoginId() const { return {}; }

    void Initialize() override {}
    void sendRequest(const RummyRequest&) override {}
    void NewFBRequest(const QString&, const QString& = {}, const QString& = {}, const QString& = {}) override {}

    void OnAPIInit(const Value&, const Value&) override {}
    void onDeleteFBNotification(const Value& = {}, const Value& = {}) override {}
    void OnFriendsWallPost(const Value&) override {}
    void OnAddedAsFBFriend(const Value&) override {}
    void OnGetUserName(const Value&, const Value&) override {}
    void OnLoginResponse(const Value&, const Value&) override {}
    void OnUserInfo(const Value&, const Value&) override {}
    void OnRummyFriendsInfo(const Value&, const Value&) override {}
    void OnNonRummyFriendsInfo(const Value&, const Value&) override {}
    void OnQRInviteSent(const Value&) override {}
    void OnGiftNitificationSent(const Value&, const Value&) override {}
    void OnInviteSent(const Value&, const Value&) override {}
    void CreditsCallback(const Value&) override {}
    void OnPostToWall(const Value&, const Value&) override {}
};

} // namespace kardelo
