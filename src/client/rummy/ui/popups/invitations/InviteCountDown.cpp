/*
 * Lowers a number on the timer's ticks and closes once 0 has had its second on screen.
 */
#include "client/rummy/ui/popups/invitations/InviteCountDown.h"

#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/utils/Widgets.h"

namespace kardelo {

namespace {

constexpr Milliseconds STEP = 1000;
constexpr double LINE_HEIGHT = 20;
constexpr double ONE_LINE_Y = 26;
constexpr double TWO_LINES_Y = 20;

} // namespace

InviteCountDown::InviteCountDown(int count, QString inviteeNickName, QString reasonType, QString message,
                                 NameSpan nameSpan)
    : InvitationPopup(RummyAssets::INVITE_COUNTDOWN),
      _count(count),
      _inviteeNickName(std::move(inviteeNickName)),
      _reasonType(std::move(reasonType)),
      _msgToShow(std::move(message))
{
    showCount();
    showMessage(nameSpan);
    placeAtScreenCenter();
}

void InviteCountDown::timerListener(Milliseconds time)
{
    if (time - _lastUpdateTime < STEP)
        return;
    // Takes the time of the tick, not the time that was due, so a late tick delays the later ones
    // and no two steps are less than a second apart. From 2, the steps show 1, then 0, and the
    // third closes.
    _lastUpdateTime = time;
    if (_count <= 0)
        return CloseMe();
    --_count;
    showCount();
}

void InviteCountDown::afterAnimComplete()
{
    InvitationPopup::afterAnimComplete();
    // Starts the first second at the opening; the initial -1 would let the first tick count at
    // once.
    _lastUpdateTime = _startTime;
}

void InviteCountDown::showCount()
{
    _display->child<TextField>("timerMc.txt")->setText(QString::number(_count));
}

void InviteCountDown::showMessage(NameSpan nameSpan)
{
    const auto field = _display->child<TextField>("mcTextDisplay.msg_txt");
    showText(field, _msgToShow);
    // Measured after the text is set. Anything taller than one line of 20 starts 6 higher.
    field->setY(field->textHeight() > LINE_HEIGHT ? TWO_LINES_Y : ONE_LINE_Y);
    if (!nameSpan.isEmpty())
        LocaleManager::getInstance()->setEngFormat(field, nameSpan.start, nameSpan.end);
}

} // namespace kardelo
