/*
 * Shows the conversation in a scrolling history and sends what the player types to the room. The
 * button and the Enter key both end in send(), which clears the input but writes nothing to the
 * history; lines get there through writeChat(). disable() stops the sending while the history can
 * still grow.
 */
#include "client/rummy/ui/screens/game/PlayerChat.h"

#include "client/common/utils/UIUtils.h"
#include "client/generic/ui/GestureScrollPane.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/RoomRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/Display.h"

namespace kardelo {

namespace {

constexpr QRectF PANE(25, 100, 900, 410);
constexpr Color SENDER_COLOR = 0xF8D77E;

} // namespace

PlayerChat::PlayerChat(const Ref<Sprite>& design)
    : ScreenPanel(design),
      btnQuit(design->child<Button>("btnQuit")),
      _history(design->child<TextField>("chatDisplayTxt")),
      _input(design->child<TextField>("chat_box.chatInputTxt")),
      _chatBtn(design->child<Button>("chatBtn"))
{
    buildHistory();
    _chatBtn->addEventListener(PointerEvent::TAP, this, &PlayerChat::send);
    _input->addEventListener(KeyboardEvent::KEY_DOWN, this, &PlayerChat::onKeyDown);

    const auto locale = LocaleManager::getInstance();
    locale->setCurrentFormat(_history);
    locale->setCurrentFormat(_input);
    locale->setButtonText(_chatBtn, "chatBtn_label");
    locale->setFieldText(design->child<TextField>("chat_title_label"), "chat_title_label");
    layout();
}

void PlayerChat::buildHistory()
{
    _history->setText({});
    // The field moves into the scrolled sprite, so its place in the design no longer applies.
    // Automatic sizing makes its height follow the text, which writeChat() relies on to know when
    // to scroll.
    _history->setPosition(0, 0);
    _history->setAutoSize(TextField::AutoSize::Left);
    const auto content = make<Sprite>();
    content->addChild(_history);
    _scrollPane = _display->addChild(makeScrollPane(content, PANE));
}

void PlayerChat::writeChat(const QString& text, int start, int end)
{
    const auto locale = LocaleManager::getInstance();
    // Has to be read before appending. If the history holds 20 characters and "Asha: hi" arrives
    // with end 5, the sender's format covers 20 to 25 and the local format 26 to 29, line break
    // included.
    const int lineStart = _history->length();
    _history->appendText(text + '\n');
    if (start != end) {
        _history->setTextFormat(locale->getEngFormat().merged({.color = SENDER_COLOR, .bold = true}), lineStart,
                                lineStart + end);
    }
    _history->setTextFormat(locale->getLocalFormat(), lineStart + end + 1, _history->length());
    if (_history->height() >= PANE.height())
        _scrollPane->scrollTo(1);
}

void PlayerChat::disable(const QString& notice)
{
    // Disabling the button alone would leave the Enter key working, so send() tests this flag too.
    _isDisabled = true;
    UIUtils::enableDisplay(_chatBtn, false);
    writeChat(notice);
}

void PlayerChat::onKeyDown(const KeyboardEvent& event)
{
    if (event.key() == Key::Enter)
        send();
}

void PlayerChat::send()
{
    if (_isDisabled || _input->text().isEmpty())
        return;
    Communicator::getInstance()->sendRequest(ChatMsgRequest(_input->text(), GameData::get().room));
    _input->setText({});
}

} // namespace kardelo
