/*
 * Puts the read off to a zero-delay timer, so that neither callback runs inside the constructor
 * and stopping the timer in time cancels the load.
 */
#include "runtime/art/BundleLoader.h"

namespace kardelo {

BundleLoader::BundleLoader(const QString& name, Callback<Ref<Bundle>> onLoaded, Callback<QString> onFailed)
    : _name(name), _onLoaded(std::move(onLoaded)), _onFailed(std::move(onFailed))
{
    _start.startOnce(0, {this, &BundleLoader::read});
}

void BundleLoader::read()
{
    Ref<Bundle> bundle;
    try {
        bundle = Bundle::readFromApplication(_name);
    } catch (const Error& error) {
        _onFailed(error.message());
        return;
    }
    // Outside the try block, so that an Error thrown by the receiver is not reported as a failed
    // load.
    _onLoaded(bundle);
}

} // namespace kardelo
