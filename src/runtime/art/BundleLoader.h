#pragma once

#include "runtime/art/Bundle.h"
#include "runtime/core/Timer.h"

namespace kardelo {

/// Loads one bundle of the application folder. It answers on a later turn, and not at all once it is unloaded or gone.
class BundleLoader : public Object {
public:
    /// Starts on "assets/mobile/<name>.clips". `onFailed` is told why.
    BundleLoader(const QString& name, Callback<Ref<Bundle>> onLoaded, Callback<QString> onFailed);

    void unload() { _start.stop(); }

private:
    void read();

    QString _name;
    Callback<Ref<Bundle>> _onLoaded;
    Callback<QString> _onFailed;
    Timer _start;
};

} // namespace kardelo
