/*
 * Packs the application's analytics calls into messages of `Statvane`. `init` opens the session
 * and comes first. The responses to invitations and posts, and the ads, leave their tags in shared
 * state, from which `addApp` later works out where a new player came from. They must therefore be
 * reported before it.
 */
#include "client/rummy/externals/KontagentManager.h"

#include "client/Global.h"
#include "client/common/controllers/TimerManager.h"
#include "client/rummy/player/Player.h"
#include "client/statvane/Statvane.h"
#include "runtime/core/Static.h"
#include "runtime/core/Url.h"
#include "runtime/device/TrackingTags.h"

namespace kardelo {

namespace {

using device::TrackingTags;

struct Tags {
    /// A long tag, or the source code through which the player came.
    QString UniqueTag;
    QString shortUniqueTag;
};

// Shared by the static calls for the whole run. A later response or ad replaces the tag that an
// earlier one left.
Static<Tags> tags;

QString deviceType()
{
    constexpr std::pair<int, const char*> TYPES[] = {
        {BuildType::ANDROID, "AndroidSmartPhone"},
        {BuildType::IOS, "IOSSmartPhone"},
        {BuildType::ANDROIDSP, "AndroidSP"},
        {BuildType::IOSSP, "IOSSP"},
    };
    for (const auto& [buildType, name] : TYPES) {
        if (buildType == Global::get().buildType)
            return name;
    }
    // Any build type that is not in the table is reported as the web.
    return "web";
}

// The three subtypes are set even when empty, so their keys are in each map made here.
Value dataOf(const Subtypes& subtypes, std::initializer_list<Value::Entry> more = {})
{
    Value data = Value::map(more);
    data.set("subtype1", subtypes.subtype1);
    data.set("subtype2", subtypes.subtype2);
    data.set("subtype3", subtypes.subtype3);
    return data;
}

} // namespace

void KontagentManager::init(const QString& applicationKey, const QString& userId, const QString& version)
{
    Statvane::init(applicationKey, userId, deviceType(), version);
}

// The same values go out twice: by name in the map, and as a list whose order is value, level and
// subtypes.
void KontagentManager::customEvents(const QString&, const QString& eventName, const QString& value,
                                    const QString& level, const Subtypes& subtypes)
{
    Statvane::customEvent(StatvaneEvent::BASE, eventName, dataOf(subtypes, {{"value", value}, {"level", level}}),
                          {value, level, subtypes.subtype1, subtypes.subtype2, subtypes.subtype3});
}

// Needs a player, whose id and level it reads.
void KontagentManager::playerEvent(const QString& eventName, const QString& value)
{
    const auto player = Global::player();
    customEvents(player->FacebookID(), eventName, value, QString::number(player->Level()));
}

void KontagentManager::playerEvent(const QString& eventName)
{
    playerEvent(eventName, QString::number(TimerManager::time()));
}

void KontagentManager::trakAds(const QString& userId, const Subtypes& subtypes, const QString& eventName)
{
    // Kept for `addApp`, which falls back on it when no response has left a source code.
    tags->shortUniqueTag = TrackingTags::shortTag();
    Statvane::trakAds(eventName,
                      dataOf(subtypes, {{"userId", userId}, {"shortUniqueTrackingTag", tags->shortUniqueTag}}),
                      {subtypes.subtype1, subtypes.subtype2, subtypes.subtype3});
}

void KontagentManager::addApp(const QString&, const Subtypes&)
{
    // Taken before the gaps are filled below, or a freshly made tag would pass for a source. With
    // no long tag and a short one from an ad, the source is the short one; with neither, it is
    // empty.
    const QString sourceCode = tags->UniqueTag.isEmpty() ? tags->shortUniqueTag : tags->UniqueTag;
    if (tags->shortUniqueTag.isEmpty())
        tags->shortUniqueTag = TrackingTags::shortTag();
    if (tags->UniqueTag.isEmpty())
        tags->UniqueTag = TrackingTags::longTag();
    Statvane::appAdded(
        Value::map({{"uniqueTrackingTag", tags->UniqueTag}, {"shortUniqueTrackingTag", tags->shortUniqueTag}}),
        "KontagentEvent", sourceCode);
}

void KontagentManager::trackInviteResponse(const QString& sourceCode, const Subtypes& subtypes)
{
    // Remembered so that `addApp` credits this invitation if the player turns out to be new.
    tags->UniqueTag = sourceCode;
    Statvane::sendViralResponse(sourceCode, StatvaneViralType::INVITE, dataOf(subtypes));
}

void KontagentManager::trackStreamPostResponse(const QString& sourceCode, const Subtypes& subtypes)
{
    tags->UniqueTag = sourceCode;
    Statvane::sendViralResponse(sourceCode, StatvaneViralType::STREAM, dataOf(subtypes));
}

void KontagentManager::trackStreamPost(const QString&, const QString& sourceCode, const Subtypes& subtypes)
{
    Statvane::sendViral(sourceCode, StatvaneViralType::STREAM, dataOf(subtypes));
}

void KontagentManager::trackInvite(const QString&, const QString& sourceCode, const QString&, const Subtypes& subtypes)
{
    Statvane::sendViral(sourceCode, StatvaneViralType::INVITE, dataOf(subtypes));
}

void KontagentManager::trackRevenue(const QString&, int amount, const Subtypes&)
{
    Statvane::purchaseItem("000", QString::number(amount));
}

QString KontagentManager::getStreamId()
{
    return TrackingTags::longTag();
}

// Decoding comes first, since the comma may itself be encoded. "123%2C456" becomes "123,456", then
// "123", which for a length of 8 would be padded to "12300000". A longer id is cut on the right.
QString KontagentManager::correctInviteId(const QString& requestIds)
{
    return Url::decode(requestIds).section(',', 0, 0).leftJustified(TrackingTags::LONG_LENGTH, '0', true);
}

} // namespace kardelo
