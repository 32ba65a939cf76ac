#pragma once

#include "client/rummy/data/Records.h"
#include "runtime/core/Callback.h"

namespace kardelo {

class HttpLoader;
struct HttpResponse;

/// Asks the social network for the first name of a buddy who has no nick name. The request ends with this object.
class ProfileLookup : public Object {
public:
    /// A failure and an answer without a name are both silent.
    ProfileLookup(const QString& id, Callback<const FriendInfo&> onFound);
    ~ProfileLookup() override;

private:
    void onAnswer(const HttpResponse& response);

    Callback<const FriendInfo&> _onFound;
    WeakRef<HttpLoader> _loader;
};

} // namespace kardelo
