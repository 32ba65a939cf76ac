/*
 * Moves the bar's horizontal scale from one experience value to another over half a second, and
 * writes the text and share of each step to `GameData`. A level change and a gain within a level
 * have a tween each, and the level change wins: it stops both, and gains are dropped until it
 * ends.
 */
#include "client/rummy/ui/screens/lobby/ExperienceBar.h"

#include "client/common/utils/UIUtils.h"
#include "runtime/display/PropertyTween.h"

namespace kardelo {

namespace {

constexpr Milliseconds RUN_TIME = 500;
constexpr int RESTING_FRAME = 1;
constexpr int FIRST_CELEBRATION_FRAME = 2;

void stop(const Ref<PropertyTween>& tween)
{
    if (tween)
        tween->stop();
}

} // namespace

void ExperienceBar::runToNewLevel(Experience from, Experience to)
{
    stop(_levelTween);
    stop(_experienceTween);
    // The first call after construction only sets the flag, so a celebration plays from the second
    // one on.
    if (std::exchange(_hasChangedLevel, true)) {
        _levelBar->gotoAndStop(FIRST_CELEBRATION_FRAME);
        UIUtils::playAnim(_levelBar, 1, {this, [this] { _levelBar->gotoAndStop(RESTING_FRAME); }});
    }
    _levelTween = run(from, to);
}

void ExperienceBar::runWithinLevel(double fromGathered, Experience to)
{
    if (_levelTween && _levelTween->isRunning())
        return;
    stop(_experienceTween);
    _experienceTween = run({fromGathered, to.required}, to);
}

Ref<PropertyTween> ExperienceBar::run(Experience from, Experience to)
{
    show(to);
    // Both parts move, so halfway from 80 of 100 to 20 of 200 the bar stands at 50 of 150.
    const auto step = [this, from, to](double progress) {
        show({std::lerp(from.gathered, to.gathered, progress), std::lerp(from.required, to.required, progress)});
    };
    return PropertyTween::start(_levelBar, RUN_TIME, {.onUpdate = {this, step}});
}

void ExperienceBar::show(Experience experience)
{
    GameData::get().expPrecent = experience.text();
    GameData::get().levelScroll = experience.share();
    _levelBar->setScaleX(std::clamp(experience.share(), 0.0, 1.0));
}

} // namespace kardelo
