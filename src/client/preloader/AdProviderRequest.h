#pragma once

#include "runtime/core/Timer.h"

namespace kardelo {

struct HttpResponse;

/// Asks the back end which network's banner to show, and shows it. After a few attempts in vain there is no banner.
class AdProviderRequest : public Object {
public:
    static constexpr int MAX_ATTEMPTS = 3;
    static constexpr Milliseconds RETRY_DELAY = 1'000;

    /// Starts at once, and calls back whatever the outcome.
    explicit AdProviderRequest(Callback<> onDone);

private:
    void send();
    void onDataSet(const HttpResponse& response);
    void retry();

    Callback<> _onDone;
    Timer _retryTimer;
    int _attempts = 0;
};

} // namespace kardelo
