/*
 * Forwards each method to the native ad extension as a call by name, through one context that is
 * created together with the object. The names are plain strings, so the compiler does not notice
 * one that the extension does not know.
 */
#pragma once

#include "runtime/device/Extensions.h"

namespace kardelo {

/// The functions of the application's ad extension. Making one throws on a device that lacks the extension.
class InMobDeviceScript {
public:
    void initInMobiScript(const QString& publisherId) { _context->call("initInMobi", publisherId); }

    void showInMobAdAtTopLeft() { _context->call("showInMobAdAtTopLeft"); }
    void showInMobAdAtTopCenter() { _context->call("showInMobAdAtTopCenter"); }
    // The extension's name for this place lacks the "Center" that the method's name has.
    void showInMobAdAtBottomCenter() { _context->call("showInMobAdAtBottom"); }
    void showInMobAdAtBottomLeft() { _context->call("showInMobAdAtBottomLeft"); }
    void setRefreshAdTimeInterval(int interval) { _context->call("setRefreshAdTimeInterval", interval); }
    void toggleAdVisibility(bool visible) { _context->call("toggleAdVisibility", visible); }
    void destroyAd() { _context->call("destroyAd"); }

    void inMobiAdTracker(const QString& publisherId) { _context->call("inMobiAdTracker", publisherId); }
    void inMobiAdTrackerCustomGoal(const QString& goal) { _context->call("inMobiAdTrackerCustomGoal", goal); }

private:
    // Being initialised with the object, the context is there before any method can run, so none
    // of them checks it.
    Ref<device::ExtensionContext> _context = device::ExtensionContext::create(device::ExtensionContext::BANNERS);
};

} // namespace kardelo
