/*
 * Two ready-made boxes for the demo: the greeting sits at the centre with its text aligned, the
 * instructions at 0.4 of the screen's width and 0.09 of its height.
 */
#include "client/rummy/ui/screens/game/boxes/DemoBoxes.h"

#include "client/rummy/assets/RummyAssets.h"

namespace kardelo {

DelearWelcomeScreen::DelearWelcomeScreen(const QString& message)
    : MessageBox(RummyAssets::DealerWelcomeMeg, "Box1.chatbox_txt", message, CENTRE)
{
    alignText();
}

DemoMegsBox::DemoMegsBox(const QString& message)
    : MessageBox(RummyAssets::DemoMegBox, "messagemc.chatbox_txt", message, {0.4, 0.09})
{
}

} // namespace kardelo
