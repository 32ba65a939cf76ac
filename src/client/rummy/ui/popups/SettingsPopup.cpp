/*
 * Shows the stored settings and acts on each button at once; there is no step that confirms or
 * cancels. The sound switch works on the popup's own copy of the settings, writes that copy back
 * to local storage and then redraws itself from it. Resetting the login and switching the sound
 * leave the popup open, while the help page, the privacy page and the chip shop close it.
 */
#include "client/rummy/ui/popups/SettingsPopup.h"

#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/classes/LocalStorage.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/controllers/RummyController.h"
#include "runtime/core/Application.h"
#include "runtime/core/Configuration.h"

namespace kardelo {

namespace {

constexpr int FRAME_SOUND_ON = 1;
constexpr int FRAME_SOUND_OFF = 2;

constexpr auto PRIVACY_PAGE = "/rummy/Policy/Privacy.html";
constexpr auto HELP_PAGE = "/rummy/rummy2/helpfiles4/helpfiles/sns.html";

} // namespace

SettingsPopup::SettingsPopup()
    : RummyPopup(bundled(RummyAssets::SETTINGS_POPUP)), _settings(LocalStorage::getInstance()->usersettings())
{
    placeEnlarged();
    showSoundState();
    // These children share their names with their text keys. The chip button's key differs, so it
    // is set separately.
    for (const char* name : {"settings_popup_title_txt", "sound_label", "sound_note", "reset_login_label",
                             "reset_login_note", "reset_login_btn", "others_label", "help_btn", "policy_btn"})
        localise(name, name);
    localise("buyChips_btn", "buy_chip_btn");

    onTap("sound_btn", this, &SettingsPopup::enableSound);
    onTap("reset_login_btn", this, &SettingsPopup::resetLoginOption);
    onTap("policy_btn", this, &SettingsPopup::policyOption);
    onTap("help_btn", this, &SettingsPopup::moreHelp);
    onTap("buyChips_btn", this, &SettingsPopup::buyChips);
    onTap("btnClose", this, &SettingsPopup::close);
}

void SettingsPopup::enableSound()
{
    // The stored flag reads the other way round from its name: true goes with sound on. Starting
    // from false, isOn becomes true, the sound is unmuted, true is stored and the switch shows
    // FRAME_SOUND_ON. The next tap reverses each of these.
    const bool isOn = !_settings._isMute;
    if (isOn)
        MainSoundManager::getInstance()->unMuteSound();
    else
        MainSoundManager::getInstance()->muteSound();
    _settings._isMute = isOn;
    LocalStorage::getInstance()->setUsersettings(_settings);
    showSoundState();
}

void SettingsPopup::resetLoginOption()
{
    LocalUserProfile profile = LocalStorage::getInstance()->localuserprofile();
    // The profile is read, changed in this one field and stored whole, so its other fields are
    // kept.
    profile._loggedInAs = 0;
    LocalStorage::getInstance()->setLocaluserprofile(profile);
}

void SettingsPopup::policyOption()
{
    // The page's path brings its own leading slash, so the configured host is joined without
    // adding one.
    Application::openUrl(Configuration::text("hosts/privacy") + PRIVACY_PAGE);
    close();
}

void SettingsPopup::moreHelp()
{
    Application::openUrl(Configuration::text("hosts/help") + HELP_PAGE);
    close();
}

void SettingsPopup::buyChips()
{
    RummyController::getInstance()->openWithCurrencyDetails("buyChips_btn");
    close();
}

void SettingsPopup::showSoundState()
{
    _display->child<MovieClip>("sound_btn")->gotoAndStop(_settings._isMute ? FRAME_SOUND_ON : FRAME_SOUND_OFF);
}

} // namespace kardelo
