#include "runtime/device/BannerExtension.h"

#include "runtime/device/HouseBanner.h"

namespace kardelo::device {

namespace {

constexpr struct {
    const char* function;
    BannerColumn column;
    BannerRow row;
} PLACES[] = {
    {"showInMobAdAtTopLeft", BannerColumn::Left, BannerRow::Top},
    {"showInMobAdAtTopCenter", BannerColumn::Center, BannerRow::Top},
    {"showInMobAdAtBottom", BannerColumn::Center, BannerRow::Bottom},
    {"showInMobAdAtBottomLeft", BannerColumn::Left, BannerRow::Bottom},
};

/// The house banner needs no account, never changes and tracks nobody.
constexpr std::array IGNORED = {"initInMobi", "setRefreshAdTimeInterval", "inMobiAdTracker",
                                "inMobiAdTrackerCustomGoal"};

} // namespace

Value BannerExtension::call(const QString& function, const Value& argument)
{
    const auto named = [&](const char* name) { return function == name; };
    const auto place = std::ranges::find_if(PLACES, [&](const auto& entry) { return named(entry.function); });
    if (place != std::end(PLACES))
        HouseBanner::getInstance()->show(place->column, place->row);
    else if (named("toggleAdVisibility"))
        HouseBanner::getInstance()->setVisible(argument.toBool());
    else if (named("destroyAd"))
        HouseBanner::getInstance()->removeFromParent();
    else if (std::ranges::none_of(IGNORED, named))
        refuse(function);
    return {};
}

} // namespace kardelo::device
