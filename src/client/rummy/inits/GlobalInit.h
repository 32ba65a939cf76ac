#pragma once

#include "client/common/inits/InitAction.h"

namespace kardelo {

struct HttpFailure;
struct HttpResponse;

/// The first start-up step: fetches the start-up values, and makes the display layers and the holder of the screens.
/// It never completes when the application has to be updated first.
class GlobalInit : public InitAction {
public:
    void execute() override;

private:
    void dataLoadListener(const HttpResponse& response);
    void onError(const HttpFailure& failure);
    void showUpdateNotice();
};

} // namespace kardelo
