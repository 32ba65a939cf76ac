#pragma once

#include "client/rummy/core/view/CardView.h"

namespace kardelo {

/// Has a hand's view stop one type of event that bubbles up to it, and call `handler`. A handler that takes a card is
/// given the card view that sent the event, and is not called when something else did.
template<class Handler>
void interceptEvent(BaseView& view, const QString& type, Handler handler)
{
    view.addEventListener(type, &view, [handler](const Event& event) {
        event.stopImmediatePropagation();
        if constexpr (std::is_invocable_v<Handler>)
            handler();
        else if (const auto card = event.target().as<CardView>())
            handler(card);
    });
}

} // namespace kardelo
