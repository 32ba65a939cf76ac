/*
 * Lets the player pick one of three stakes and one of three lengths, and turns the pick into a
 * table request. The frame of an option's clip is the record of the pick: select() sets it, and
 * readChoice() reads it back when the player starts. onPlayNow() then stores a changed pick and
 * leaves the request to findTable(), which the gameplay gate calls. The constructor puts the
 * finder into a static reference that getInstance() and closePopup() share.
 */
#include "client/rummy/ui/screens/lobby/tableslist/ChooseTablePopup.h"

#include "client/Global.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/classes/LocalStorage.h"
#include "client/rummy/controllers/GameplayGate.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/RoomRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/UserInterface.h"

namespace kardelo {

namespace {

constexpr int OPTIONS_IN_ROW = 3;
constexpr int PLAIN_FRAME = 1;
constexpr int CHOSEN_FRAME = 4;

constexpr double WIDTH_FACTOR = 0.9;
/// As shares of the screen's width and height.
constexpr QPointF PLACE{0.2, 0.1};

Static<Ref<ChooseTablePopup>> instance;

} // namespace

/// One row of options. An option's path and the key of its label end in its index.
struct ChooseTablePopup::Row {
    const char* path;
    const char* labelKey;
    /// The option that is used when none is chosen.
    int fallback;
};

const ChooseTablePopup::Row ChooseTablePopup::STAKES{"stakerange.sr", "stake_range_", 0};
const ChooseTablePopup::Row ChooseTablePopup::LENGTHS{"timetospend.ts", "time_spend_", 2};

ChooseTablePopup::ChooseTablePopup()
    : RummyPopup(bundled(RummyAssets::CHOOSE_TABLE)),
      _lastTableSlected(LocalStorage::getInstance()->localuserprofile().lastTableSlected)
{
    setScaleX(WIDTH_FACTOR);
    placeAtShareOfScreen(PLACE);
    centerAcrossWhenShown();

    onTap("close_btn", this, &ChooseTablePopup::onCloseButton);
    onTap("playnow_btn", this, &ChooseTablePopup::onPlayNow);
    // The handlers keep the address of a row, which holds because both rows are static constants.
    for (const Row* row : {&STAKES, &LENGTHS}) {
        for (int index = 0; index < OPTIONS_IN_ROW; ++index)
            option(*row, index)->addEventListener(PointerEvent::TAP, this, [this, row, index] { select(*row, index); });
    }

    // A stored index outside 0 to 2 leaves the whole row plain, and readChoice() then takes the
    // fallback.
    select(STAKES, _lastTableSlected[0]);
    select(LENGTHS, _lastTableSlected[1]);
    *instance = this;
}

// The constructor fills the reference itself, so the next call finds the finder that was made
// here.
Ref<ChooseTablePopup> ChooseTablePopup::getInstance()
{
    return *instance ? *instance : make<ChooseTablePopup>();
}

void ChooseTablePopup::closePopup()
{
    if (*instance)
        (*instance)->close();
}

void ChooseTablePopup::updateLastTableSlected(int stakeIndex, int lengthIndex)
{
    // The whole profile is read, changed and written back, so its other fields keep their values.
    LocalUserProfile profile = LocalStorage::getInstance()->localuserprofile();
    profile.lastTableSlected = {stakeIndex, lengthIndex};
    LocalStorage::getInstance()->setLocaluserprofile(profile);
}

// Index 1 of STAKES gives the path "stakerange.sr1".
Ref<MovieClip> ChooseTablePopup::option(const Row& row, int index) const
{
    return _display->child<MovieClip>(row.path + QString::number(index));
}

void ChooseTablePopup::select(const Row& row, int index)
{
    // The row works like radio buttons: the other options go back to the plain frame, so at most
    // one is chosen.
    for (int each = 0; each < OPTIONS_IN_ROW; ++each)
        option(row, each)->gotoAndStop(each == index ? CHOSEN_FRAME : PLAIN_FRAME);
    // Another frame brings other text fields.
    applyTexts();
}

int ChooseTablePopup::readChoice(const Row& row)
{
    for (int index = 0; index < OPTIONS_IN_ROW; ++index) {
        if (option(row, index)->currentFrame() == CHOSEN_FRAME)
            return index;
    }
    // The fallback is also shown, so the screen agrees with the value returned: index 0 for
    // STAKES, 2 for LENGTHS.
    select(row, row.fallback);
    return row.fallback;
}

void ChooseTablePopup::applyTexts()
{
    for (const char* name : {"choosetable_title", "choosetbl_stakerannge_txt", "choosetbl_timespend_txt"})
        localise(name, name);
    for (const Row& row : {STAKES, LENGTHS}) {
        for (int index = 0; index < OPTIONS_IN_ROW; ++index)
            LocaleManager::getInstance()->setMovieClipText(option(row, index), row.labelKey + QString::number(index));
    }
    localise("playnow_btn", "quickplaytxt");
}

void ChooseTablePopup::onPlayNow()
{
    const int stake = readChoice(STAKES);
    const int length = readChoice(LENGTHS);
    // The fields carry the pick over the wait for the bundle, as findTable() takes no arguments.
    StakeRange = LocalUserProfile::stakeRangeArray[stake];
    TimeToSpend = LocalUserProfile::timeToSpendArray[length];
    // An unchanged pick costs no write to the device. The field follows what was stored, so a
    // later press compares with the latest choice.
    if (std::array{stake, length} != _lastTableSlected) {
        updateLastTableSlected(stake, length);
        _lastTableSlected = {stake, length};
    }
    // Closing the finder while the bundle loads does not take the request back.
    GameplayGate::whenLoaded(Callback<>(this, &ChooseTablePopup::findTable).holdingOwner());
}

void ChooseTablePopup::findTable()
{
    Communicator::getInstance()->sendRequest(FindTableRequest(StakeRange, TimeToSpend));
    close();
    Global::get().ui->addLoadingCircle();
}

// Once the finder is forgotten, the next getInstance() builds a new one, which reads the stored
// choice again.
void ChooseTablePopup::onCloseButton()
{
    *instance = nullptr;
    close();
}

} // namespace kardelo
