/*
 * Checks how a connector looks up users whose details arrive later. getUserById() leads to
 * getDataForUser(), which stores the callback; the test calls it when it likes, parseUserData()
 * fills in the user, and the waiting listeners are told.
 */
#include "client/common/OrvaneGlobal.h"
#include "client/common/classes/GamePlayer.h"
#include "client/common/socialnetworks/SocialNetworkConnector.h"
#include "support/RuntimeTest.h"

namespace kardelo {
namespace {

/// A network of two friends, one of whom plays, that answers when the test says so.
struct TinyNetwork : SocialNetworkConnector {
    void connect() override
    {
        SocialNetworkConnector::connect();
        // Both lists have to be filled before connectCompleteListener() reports the connection. As
        // asha alone is an app friend, ravi is what nonAppFriends() has left.
        _friends = _allFriends = {make<SocialNetworkUser>("asha"), make<SocialNetworkUser>("ravi")};
        _appFriends = {_friends.front()};
        connectCompleteListener();
    }

    void getDataForUser(const QString&, Callback<const Value&> onData) override { questions.push_back(onData); }
    void parseUserData(const Value& data, SocialNetworkUser& user) override
    {
        user.setData(data.toString(), {}, {}, {}, data);
    }

    std::vector<Callback<const Value&>> questions;
};

using SocialNetworkBase = RuntimeTest;

TEST_F(SocialNetworkBase, FetchesDetailsOnDemandAndTellsEachListenerOnce)
{
    const auto network = make<TinyNetwork>();
    OrvaneGlobal::get().socialNetworkConnector = network;
    OrvaneGlobal::get().player = make<GamePlayer>("me");
    network->initialize();
    network->initialize();
    QString story;
    // The mark tells which request was answered. 4 is absent from the story because the listener
    // for an unknown id is not called.
    const auto ask = [&](const QString& id, char mark) {
        network->getUserById(
            id, {this, [&story, mark](const Ref<SocialNetworkUser>& user) { story += mark + user->name(); }});
    };

    ask("ravi", '1');
    ask("ravi", '2');
    // No answer may lead to a new question here, since push_back() could invalidate the iterators
    // of this loop.
    for (const auto& answer : network->questions)
        answer("Ravi");
    ask("ravi", '3');
    ask("nobody", '4');

    EXPECT_EQ(story, "1Ravi2Ravi3Ravi");
    EXPECT_EQ(network->questions.size(), 3u);
    EXPECT_TRUE(takeError("Cannot find user with id nobody"));
    ASSERT_EQ(network->nonAppFriends().size(), 1u);
    EXPECT_EQ(network->nonAppFriends().front()->id(), "ravi");
}

} // namespace
} // namespace kardelo
