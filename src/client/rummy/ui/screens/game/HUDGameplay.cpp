#include "client/rummy/ui/screens/game/HUDGameplay.h"

#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/Button.h"
#include "runtime/display/TextField.h"

namespace kardelo {

HUDGameplay::HUDGameplay(const Ref<Sprite>& display)
    : ScreenPanel(display),
      bg(display->child<Sprite>("bg")),
      dealerBox(display->child<Sprite>("dealerBox")),
      btnProfile(display->child<Button>("btnProfile")),
      btnQuit(display->child<Button>("btnQuit")),
      txtMessage(dealerBox->child<TextField>("chat_box_label"))
{
    layout();
}

void HUDGameplay::AddChatMessage(const QString& text, int start, int end)
{
    showText(txtMessage, text, {start, end == -1 ? int(text.length()) : end});
    // A name at the start would pull the whole line to the left, as its format says.
    txtMessage->setTextFormat({.align = txtMessage->defaultTextFormat().align});
}

} // namespace kardelo
