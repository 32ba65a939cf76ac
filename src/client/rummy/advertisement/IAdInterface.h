#pragma once

namespace kardelo {

/// The one banner of an ad network. Showing it at another place moves it there.
class IAdInterface {
public:
    virtual ~IAdInterface() = default;

    virtual void showAdTopLeft() = 0;
    virtual void showAdTopCenter() = 0;
    virtual void showAdBottomCenter() = 0;
    virtual void showAdBottomLeft() = 0;
    virtual void showAdBottomRight() = 0;
    virtual void toggleAdVisibility(bool visible) = 0;
    virtual void refreshAd() = 0;
    virtual void destroyAd() = 0;
    virtual void adTracker() = 0;
};

} // namespace kardelo
