/*
 * Each form starts with `showKind()`, which moves the clip to the frame of the kind, keeps the
 * callback and wires the buttons found there. The form then deals with the texts: from the
 * language's entry, from its arguments, or not at all. The OK button leads to `Proceed()` and the
 * close button just closes, while the form decides which of the two the cross does.
 */
#include "client/rummy/ui/popups/GeneralPopup.h"

#include "client/common/utils/UIUtils.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/managers/LocaleManager.h"

namespace kardelo {

GeneralPopup::GeneralPopup(bool modal) : RummyPopup(bundled(RummyAssets::GENERAL_POPUP), modal)
{
    clip()->gotoAndStop(1);
    centerDesignOnScreen();
}

Ref<GeneralPopup> GeneralPopup::withMessage(Kind kind, const QString& message, Callback<> callback)
{
    auto popup = make<GeneralPopup>();
    popup->ShowPopup(kind, message, std::move(callback), true);
    return popup;
}

void GeneralPopup::ShowPopup(Kind kind, const QString& message, Callback<> callback, bool overrideText)
{
    // After these two there is no table to stay at, so the cross has to lead to the lobby as well.
    const bool mustProceed =
        message == localised("messages.e_DEFAULT_WIN") || message == localised("messages.e_REDIRECT_TO_LOBBY");
    showKind(kind, std::move(callback), mustProceed ? &GeneralPopup::Proceed : &GeneralPopup::closeClickListener);
    // With `overrideText` even an empty message replaces the label texts, because the optional
    // then holds a value.
    fillTexts(kind, overrideText ? std::optional(message) : std::nullopt);
}

void GeneralPopup::ShowPopupForAdminMessage(Kind kind, const QString& /*title*/, const QString& message)
{
    showKind(kind, {}, &GeneralPopup::closeClickListener);
    _display->child<TextField>("message_txt")->setText(message);
}

void GeneralPopup::ShowPopupForGoldToChipsConverted(Kind kind, const QString& firstLine, const QString& secondLine)
{
    showKind(kind, {}, &GeneralPopup::closeClickListener);
    const auto chips = _display->child<MovieClip>("chipsMc");
    chips->gotoAndStop(1);
    UIUtils::playAnim(chips);
    _display->child<TextField>("message_txt1")->setText(firstLine);
    _display->child<TextField>("message_txt2")->setText(secondLine);
}

void GeneralPopup::playerKickOut(Kind kind, const QString& /*message*/, Callback<> callback)
{
    showKind(kind, std::move(callback), &GeneralPopup::Proceed);
}

void GeneralPopup::applyEngFormat(int start, int end)
{
    // Not every frame has this field. Equal bounds mark no range, so the default arguments change
    // nothing.
    const auto field = _display->findChild<TextField>("message_txt");
    if (field && start != end)
        LocaleManager::getInstance()->setEngFormat(field, start, end);
}

void GeneralPopup::Proceed()
{
    _callback();
    close();
}

void GeneralPopup::showKind(Kind kind, Callback<> callback, Action onCross)
{
    // The jump comes first, so that the buttons are looked up on the frame of the new kind.
    clip()->gotoAndStop(kind);
    _callback = std::move(callback);

    const std::pair<const char*, Action> buttons[] = {
        {"close_btn", &GeneralPopup::closeClickListener}, {"x_btn", onCross}, {"ok_btn", &GeneralPopup::Proceed}};
    for (const auto& [name, action] : buttons) {
        // A frame need not have all three buttons; those that it lacks are skipped.
        if (const auto button = _display->findChild(name)) {
            // When a second form is called on the same popup, a button may still carry the earlier
            // action. Without the removal one tap would run both.
            button->removeEventListeners(this);
            button->addEventListener(PointerEvent::TAP, this, action);
        }
    }
}

void GeneralPopup::fillTexts(Kind kind, const std::optional<QString>& overrideMessage)
{
    const auto locale = LocaleManager::getInstance();
    // A frame is matched by its number written as text, so `NOTICE` takes the entry whose type is
    // "17". The loop does not stop at a match: if two entries had the same type, the later one
    // would overwrite the earlier one's texts.
    for (const Xml& frame : locale->getChildren("general_popup", "frame")) {
        if (frame.attribute("type") != QString::number(kind))
            continue;
        for (const Xml& item : frame.children()) {
            const QString text = item.text().trimmed();
            const auto button = _display->findChild<Button>(item.attribute("name"));
            // The message replaces the text of each label in the entry, whereas buttons keep the
            // language's own. Items whose field or button is not on the frame are passed over.
            if (item.name() == "label")
                fillLabel(item, overrideMessage.value_or(text));
            else if (item.name() == "button" && button)
                locale->setButtonText(button, text, false);
        }
    }
}

void GeneralPopup::fillLabel(const Xml& label, const QString& text)
{
    const auto field = _display->findChild<TextField>(label.attribute("name"));
    if (!field)
        return;
    LocaleManager::getInstance()->setCurrentFormat(field);
    // A missing or unreadable size converts to 0 and keeps the size of the current format. Both
    // formats are applied before the text is set.
    if (const double size = label.attribute("size").toDouble(); size > 0)
        field->setDefaultTextFormat({.size = size});
    field->setText(text);
}

} // namespace kardelo
