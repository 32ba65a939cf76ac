/*
 * Requests the banner network, shows its banner and then reports that it is done. Failed requests
 * and unreadable answers both go through `retry`, which either sends again after a delay or gives
 * up. Each path ends in `_onDone`, so the start-up goes on without a banner too.
 */
#include "client/preloader/AdProviderRequest.h"

#include "client/Global.h"
#include "client/common/utils/Guarded.h"
#include "client/rummy/advertisement/AdFactory.h"
#include "runtime/core/Json.h"
#include "runtime/core/Log.h"
#include "runtime/net/HttpLoader.h"

namespace kardelo {

namespace {

constexpr auto COUNTRY = "IN";
constexpr auto VERSION = "v3.0.6";
constexpr auto DEFAULT_NETWORK = "inmobi";

void showBanner(const QString& network)
{
    guarded("AdProviderRequest.showBanner", [&] {
        AdFactory::createAdManager(network);
        AdFactory::getAdManagerInstance()->showAdBottomLeft();
    });
}

} // namespace

AdProviderRequest::AdProviderRequest(Callback<> onDone) : _onDone(std::move(onDone))
{
    send();
}

void AdProviderRequest::send()
{
    // Counted before sending, so with three attempts `retry` waits after the first and second
    // failure and gives up after the third.
    ++_attempts;
    HttpLoader::load(
        {Global::baseURLRORProdServer() + "/rummy/getadprovider", {{"c_code", COUNTRY}, {"version", VERSION}}},
        {.onComplete = {this, &AdProviderRequest::onDataSet}, .onError = {this, &AdProviderRequest::retry}});
}

void AdProviderRequest::onDataSet(const HttpResponse& response)
{
    Value answer;
    try {
        answer = Json::parse(response.text());
    } catch (const Error&) {
        return retry();
    }

    // The service names a network only when the default one is not to be used, and calls that an error.
    if (answer["status"] == "ok")
        showBanner(DEFAULT_NETWORK);
    else if (answer["status"] == "error")
        showBanner(answer["provider"].toString());
    // A status other than the two above shows no banner but still ends the request. The callback
    // has to stay the last step, since `LoadingScreen` drops its reference to this object in it.
    _onDone();
}

void AdProviderRequest::retry()
{
    if (_attempts < MAX_ATTEMPTS)
        return _retryTimer.startOnce(RETRY_DELAY, {this, &AdProviderRequest::send});
    Log::info("The ad provider gave no usable answer, so there is no banner");
    _onDone();
}

} // namespace kardelo
