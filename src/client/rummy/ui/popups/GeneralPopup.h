#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

class Xml;

/// The all-purpose message and confirmation. Make one, call one of its four forms, and add it to `PopupController`.
class GeneralPopup : public RummyPopup {
public:
    /// Each kind is a frame of the clip, and a frame of the language's entry "general_popup".
    enum Kind {
        CONFIRM_DECLARE = 2,
        CONFIRM_LEAVE = 3,
        INVITE_BONUS = 4,
        BACK_TO_LOBBY = 5,
        GAME_WON = 6,
        GAME_LOST = 7,
        QUICK_RUMMY = 15,
        NOTICE = 17,
        CONFIRM_DROP = 19,
        OUT_OF_CHIPS = 20,
        INSUFFICIENT_BALANCE = 21,
        GOLD_TO_CHIPS = 22,
    };

    explicit GeneralPopup(bool modal = true);

    /// A popup in the standard form that shows `message` in place of its kind's texts. It has yet to be added.
    static Ref<GeneralPopup> withMessage(Kind kind, const QString& message, Callback<> callback = {});

    /// The standard form. It shows the language's texts for the kind or, with `overrideText`, the message.
    void ShowPopup(Kind kind, const QString& message, Callback<> callback = {}, bool overrideText = false);
    /// The title is not shown.
    void ShowPopupForAdminMessage(Kind kind, const QString& title, const QString& message);
    void ShowPopupForGoldToChipsConverted(Kind kind, const QString& firstLine, const QString& secondLine);
    /// Leaves the frame's designed texts, and runs the callback whichever button is tapped.
    void playerKickOut(Kind kind, const QString& message, Callback<> callback);

    /// Shows a part of the message, such as a player's name, in the English format.
    void applyEngFormat(int start = 0, int end = 0);

    /// Runs the callback, then closes.
    void Proceed();
    void closeClickListener() { close(); }

    int kind() const { return clip()->currentFrame(); }

private:
    using Action = void (GeneralPopup::*)();

    void showKind(Kind kind, Callback<> callback, Action onCross);
    void fillTexts(Kind kind, const std::optional<QString>& overrideMessage);
    void fillLabel(const Xml& label, const QString& text);

    Callback<> _callback;
};

} // namespace kardelo
