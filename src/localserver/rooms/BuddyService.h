#pragma once

#include "localserver/Service.h"

#include <QStringList>

#include <map>
#include <set>

namespace kardelo::server {

/// Buddy lists. Relations are mutual; permanent ones are stored, temporary ones last while their owner is online.
///
/// A user counts as online from asking for the buddy list, which ends every login.
class BuddyService : public Service {
public:
    explicit BuddyService(LocalServer& server);

    /// Also turns temporary buddies into permanent ones.
    void makeBuddies(const QString& one, const QString& other);
    /// Does nothing for two who know each other already.
    void makeTemporaryBuddies(const QString& one, const QString& other);
    /// Permanent ones only.
    bool areBuddies(const QString& one, const QString& other) const;
    QStringList permanentBuddies(const QString& name) const;

    /// Replaces all the buddy variables of a user who is online.
    void setVariables(const QString& name, const TypedObject& variables);
    /// Sends a user's entry to those who list it, after its nick name has changed.
    void announce(const QString& name);

    void loggedOut(Session& session) override;

private:
    struct Presence {
        TypedObject variables;
        std::set<QString> temporaryBuddies;
    };

    void onListRequest(Session& session, const TypedObject&);
    bool lists(const QString& owner, const QString& buddy) const;
    TypedObject describe(const QString& buddy, const QString& owner) const;
    void tell(const QString& owner, const char* operation, const QString& buddy) const;
    void tellListers(const char* operation, const QString& buddy) const;

    std::map<QString, Presence> _online;
};

} // namespace kardelo::server
