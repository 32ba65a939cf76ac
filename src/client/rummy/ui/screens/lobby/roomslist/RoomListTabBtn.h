#pragma once

#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

/// A tab of the room list. It has no art, so nothing of it is drawn.
class RoomListTabBtn : public KardeloSprite {
public:
    explicit RoomListTabBtn(QString title) : _title(std::move(title)) {}

    const QString& title() const { return _title; }
    bool selected() const { return _selected; }
    void setSelected(bool selected) { _selected = selected; }

private:
    QString _title;
    bool _selected = false;
};

} // namespace kardelo
