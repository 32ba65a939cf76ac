#pragma once

namespace kardelo {

/// The settings that the device keeps between runs.
struct UserSettings {
    /// True means that the sound is ON, whatever the name says.
    bool _isMute = true;
    bool _isTutorial = true;

    bool operator==(const UserSettings&) const = default;
};

} // namespace kardelo
