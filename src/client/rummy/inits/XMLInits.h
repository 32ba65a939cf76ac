#pragma once

#include "client/common/inits/InitAction.h"

namespace kardelo {

/// The second start-up step: downloads the settings file into the settings store.
class XMLInits : public InitAction {
public:
    void execute() override;

private:
    void gameSettingsLoadListener(const QString& text);

    int _totalFilesToLoad = 0;
};

} // namespace kardelo
