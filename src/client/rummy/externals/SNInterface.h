#pragma once

#include "runtime/core/Value.h"

namespace kardelo {

class RummyRequest;

/// What every account manager offers. The callbacks take an answer of the social network's web API and its failure.
class SNInterface {
public:
    virtual ~SNInterface() = default;

    /// Starts the manager. The hub calls this once, when it is already listening.
    virtual void Initialize() = 0;
    /// Carries out a request that is addressed to the account side.
    virtual void sendRequest(const RummyRequest& request) = 0;
    virtual void NewFBRequest(const QString& type, const QString& first = {}, const QString& second = {},
                              const QString& third = {}) = 0;

    virtual void OnAPIInit(const Value& answer, const Value& failure) = 0;
    virtual void onDeleteFBNotification(const Value& answer = {}, const Value& failure = {}) = 0;
    virtual void OnFriendsWallPost(const Value& answer) = 0;
    virtual void OnAddedAsFBFriend(const Value& answer) = 0;
    virtual void OnGetUserName(const Value& answer, const Value& failure) = 0;
    virtual void OnLoginResponse(const Value& answer, const Value& failure) = 0;
    virtual void OnUserInfo(const Value& answer, const Value& failure) = 0;
    virtual void OnRummyFriendsInfo(const Value& answer, const Value& failure) = 0;
    virtual void OnNonRummyFriendsInfo(const Value& answer, const Value& failure) = 0;
    virtual void OnQRInviteSent(const Value& answer) = 0;
    virtual void OnGiftNitificationSent(const Value& answer, const Value& failure) = 0;
    virtual void OnInviteSent(const Value& answer, const Value& failure) = 0;
    virtual void CreditsCallback(const Value& answer) = 0;
    virtual void OnPostToWall(const Value& answer, const Value& failure) = 0;
};

} // namespace kardelo
