/*
 * Puts text, pictures and scrolling content into designed clips, and pales controls that are off.
 */
#include "client/rummy/ui/utils/Widgets.h"

#include "client/common/utils/UIUtils.h"
#include "client/generic/ui/GestureScrollPane.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/utils/ImageLoader.h"
#include "runtime/display/TextField.h"

namespace kardelo {

NameSpan NameSpan::of(const QString& name, const QString& text)
{
    // Finds the first occurrence only. "Ana" in "Hi Ana" gives 3 to 6, the end being one past the
    // last letter. A missing name gives the empty span, which showText() skips.
    const int start = int(text.indexOf(name));
    return start < 0 ? NameSpan() : NameSpan{start, start + int(name.size())};
}

void showText(const Ref<TextField>& field, const QString& text, NameSpan english)
{
    const auto locale = LocaleManager::getInstance();
    locale->setCurrentFormat(field);
    field->setText(text);
    // The span counts characters of the new text, so it can be applied only after setText().
    if (!english.isEmpty())
        locale->setEngFormat(field, english.start, english.end);
}

QString chipsText(qint64 chips)
{
    return "$ " + QString::number(chips);
}

void showPicture(const Ref<Sprite>& holder, const QString& url, PictureSize size)
{
    const auto children = holder->children();
    for (const Ref<DisplayObject>& child : children) {
        if (child.as<ImageLoader>())
            child->removeFromParent();
    }
    // Measured after the earlier picture is gone, which could otherwise enlarge the bounds and so
    // the size of the new one.
    const QRectF room = holder->bounds();
    holder->addChild(make<ImageLoader>(room.width(), room.height(), url, size == PictureSize::OfHolder));
}

void greyOut(const Ref<DisplayObject>& control)
{
    constexpr double BRIGHTNESS = 35, CONTRAST = -55, HUE = 40;
    UIUtils::enableDisplay(control, false, BRIGHTNESS, CONTRAST, HUE);
}

Ref<GestureScrollPane> makeScrollPane(const Ref<Sprite>& content, const QRectF& area)
{
    const auto pane = make<GestureScrollPane>();
    pane->setPosition(area.topLeft());
    pane->setArea(area.width(), area.height());
    pane->setSource(content);
    return pane;
}

} // namespace kardelo
