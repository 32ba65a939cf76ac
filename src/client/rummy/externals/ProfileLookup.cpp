/*
 * Requests one profile as soon as the object is made and hands the id and first name to the
 * callback when the answer parses and holds both.
 */
#include "client/rummy/externals/ProfileLookup.h"

#include "client/rummy/data/GameData.h"
#include "runtime/core/Json.h"
#include "runtime/net/HttpLoader.h"

namespace kardelo {

namespace {

std::optional<FriendInfo> readProfile(const QString& text)
{
    try {
        const Value profile = Json::parse(text);
        // An answer that lacks either field falls through to the same empty result as text that is
        // no valid JSON.
        if (!profile["id"].isNone() && !profile["first_name"].isNone())
            return FriendInfo{profile["id"].toString(), profile["first_name"].toString()};
    } catch (const Error&) {
    }
    return std::nullopt;
}

} // namespace

ProfileLookup::ProfileLookup(const QString& id, Callback<const FriendInfo&> onFound)
    : _onFound(std::move(onFound)),
      _loader(HttpLoader::load({GameData::faceBookUrl() + Url::encode(id)},
                               {.onComplete = {this, &ProfileLookup::onAnswer}}))
{
}

ProfileLookup::~ProfileLookup()
{
    // The loader is held weakly, so it may be gone already.
    if (_loader)
        _loader->close();
}

void ProfileLookup::onAnswer(const HttpResponse& response)
{
    if (const auto profile = readProfile(response.text()))
        _onFound(*profile);
}

} // namespace kardelo
