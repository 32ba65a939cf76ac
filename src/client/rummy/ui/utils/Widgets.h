#pragma once

#include "runtime/core/Ref.h"

#include <QRectF>
#include <QString>

// What the popups and the screens share in filling their designed clips.

namespace kardelo {

class DisplayObject;
class GestureScrollPane;
class Sprite;
class TextField;

/// Where a player's name stands in a sentence. Both ends are 0 when it does not.
struct NameSpan {
    static NameSpan of(const QString& name, const QString& text);
    static NameSpan atStart(const QString& name) { return {0, int(name.size())}; }
    bool isEmpty() const { return start == end; }

    int start = 0;
    int end = 0;
};

/// Writes a text in the language's font, and the part of it that is a name or a number in the English one.
void showText(const Ref<TextField>& field, const QString& text, NameSpan english = {});

/// An amount of chips as the player reads it: "$ 500".
QString chipsText(qint64 chips);

enum class PictureSize { OfHolder, Natural };

/// Loads a picture into a designed holder, in place of any earlier one. What is designed into the holder stays.
void showPicture(const Ref<Sprite>& holder, const QString& url, PictureSize size = PictureSize::OfHolder);

/// Switches a control off and pales it, which suits a dark panel. `UIUtils::enableDisplay` brings it back.
void greyOut(const Ref<DisplayObject>& control);

/// A pane in which the content scrolls up and down. `area` is its place and size in the parent that it will get.
Ref<GestureScrollPane> makeScrollPane(const Ref<Sprite>& content, const QRectF& area);

} // namespace kardelo
