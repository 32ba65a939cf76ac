#pragma once

#include "client/common/socialnetworks/SocialNetworkUser.h"
#include "runtime/core/EventDispatcher.h"

namespace kardelo {

/// The base of a connection to a social network: the local user and the friends. A real network fills in the rest.
class SocialNetworkConnector : public EventDispatcher {
public:
    using Users = std::vector<Ref<SocialNetworkUser>>;

    /// The one connector of this base class; derived ones are made by whoever needs them.
    static Ref<SocialNetworkConnector> getInstance();

    /// Connects as the local player, once.
    void initialize();
    virtual void connect();
    /// Dispatches `SocialNetworkEvent::INIT_COMPLETE`. A derived connector calls it when it is ready.
    virtual void completeInit();

    /// Calls the listener with the local user or a friend, once the details are in.
    void getUserById(const QString& userId, const SocialNetworkUser::Listener& listener);

    const Ref<SocialNetworkUser>& user() const { return _user; }
    const Users& friends() const { return _friends; }
    const Users& allFriends() const { return _allFriends; }
    const Users& appFriends() const { return _appFriends; }
    const Users& nonAppFriends() const { return _nonAppFriends; }

    virtual void sendViral(const QString& /*viralId*/, Callback<> /*onSent*/ = {}, Callback<> /*onFailed*/ = {}) {}
    virtual void initFriends(const Value& /*data*/) {}
    virtual void postFeedOnWall(const QString& /*userId*/, const Value& /*feed*/) {}

protected:
    friend class SocialNetworkUser;

    virtual void callAPI(const QStringList& /*path*/, Callback<const Value&> /*onAnswer*/,
                         const Value& /*parameters*/ = {})
    {
    }
    virtual void getDataForUser(const QString& /*userId*/, Callback<const Value&> /*onData*/) {}
    virtual void parseUserData(const Value& /*data*/, SocialNetworkUser& /*user*/) {}
    virtual void getFriendsList(Callback<> /*onListed*/ = {}) {}

    // The steps that follow a connection, in their order.
    virtual void connectCompleteListener() { getUserInfo(); }
    virtual void getUserInfo();
    virtual void initAllFriends(const Ref<SocialNetworkUser>& /*user*/) { initAppFriends(); }
    virtual void initAppFriends();

    QString _userId;
    Ref<SocialNetworkUser> _user;
    Users _friends;
    Users _allFriends;
    Users _appFriends;
    Users _nonAppFriends;

private:
    bool _initialized = false;
};

} // namespace kardelo
