#pragma once

#include "runtime/device/DeviceLanguage.h"
#include "runtime/display/Sprite.h"

#include <optional>

namespace kardelo::device {

/// A question of the simulated phone or of one of its services. It covers the application until it is answered.
class Dialog : public Sprite {
public:
    struct Texts {
        /// Who is asking, such as "Social network".
        QString service;
        QString title;
        QString message;
        QString confirm;
        QString cancel = inDeviceLanguage("Cancel", "रद्द करें");
    };

    /// `onAnswer` hears true for the confirming button. The dialog fills `area`, or else has its own size.
    static void open(const Texts& texts, Callback<bool> onAnswer, std::optional<QRectF> area = {});

    Dialog(const Texts& texts, Callback<bool> onAnswer, std::optional<QRectF> area);

private:
    void answer(bool confirmed);

    Callback<bool> _onAnswer;
};

} // namespace kardelo::device
