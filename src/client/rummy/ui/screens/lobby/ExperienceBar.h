#pragma once

#include "client/rummy/data/Experience.h"
#include "runtime/display/MovieClip.h"

namespace kardelo {

class PropertyTween;

/// Runs the HUD's experience bar to new values, and keeps what it shows in `GameData`.
class ExperienceBar : public Object {
public:
    /// The clip's horizontal scale is the filled share. Its frames from 2 on celebrate a level.
    explicit ExperienceBar(Ref<MovieClip> levelBar) : _levelBar(std::move(levelBar)) {}

    void runToNewLevel(Experience from, Experience to);
    /// Does nothing while the bar is running to a new level.
    void runWithinLevel(double fromGathered, Experience to);

private:
    Ref<PropertyTween> run(Experience from, Experience to);
    void show(Experience experience);

    Ref<MovieClip> _levelBar;
    Ref<PropertyTween> _levelTween;
    Ref<PropertyTween> _experienceTween;
    bool _hasChangedLevel = false;
};

} // namespace kardelo
