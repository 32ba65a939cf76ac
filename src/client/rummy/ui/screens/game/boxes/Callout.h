#pragma once

#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/ui/utils/KardeloSprite.h"
#include "runtime/core/Timer.h"

namespace kardelo {

class TextField;

/// A speech bubble that grows with its text and hides itself after a few seconds.
class Callout : public KardeloSprite {
public:
    /// The design has the text field `call_text` and the background `mcBackground`.
    explicit Callout(const Ref<ClipClass>& design = RummyEmbeddedAssets::GameScreen_Callout);

    void ShowCall(const QString& text);

private:
    void hide();

    Ref<TextField> _text;
    Ref<DisplayObject> _background;
    Timer _timer;
};

} // namespace kardelo
