#include "runtime/device/Dialog.h"

#include "runtime/device/DeviceArt.h"
#include "runtime/display/Display.h"

namespace kardelo::device {

namespace {

constexpr double DIMMING = 0.6;

void setCaption(const Ref<Button>& button, const QString& caption)
{
    for (const auto& state : button->states())
        state->child<TextField>("label")->setText(caption);
}

} // namespace

void Dialog::open(const Texts& texts, Callback<bool> onAnswer, std::optional<QRectF> area)
{
    Stage::getInstance()->addChild(make<Dialog>(texts, std::move(onAnswer), area));
}

Dialog::Dialog(const Texts& texts, Callback<bool> onAnswer, std::optional<QRectF> area) : _onAnswer(std::move(onAnswer))
{
    const QRectF screen = Stage::getInstance()->screenRect();
    graphics().beginFill(0x000000, DIMMING).drawRect(screen);

    const auto sheet = addChild(createDeviceClip("DeviceDialog"));
    if (area)
        sheet->scaleBy(std::min(area->width() / sheet->width(), area->height() / sheet->height()));
    sheet->setPosition(area.value_or(screen).center());
    sheet->child<TextField>("service")->setText(texts.service);
    sheet->child<TextField>("title")->setText(texts.title);
    sheet->child<TextField>("message")->setText(texts.message);

    const auto confirm = sheet->child<Button>("dialog_confirm_btn");
    const auto cancel = sheet->child<Button>("dialog_cancel_btn");
    setCaption(confirm, texts.confirm);
    setCaption(cancel, texts.cancel);
    confirm->addEventListener(PointerEvent::TAP, this, [this] { answer(true); });
    cancel->addEventListener(PointerEvent::TAP, this, [this] { answer(false); });
}

void Dialog::answer(bool confirmed)
{
    removeFromParent();
    _onAnswer(confirmed);
}

} // namespace kardelo::device
