#pragma once

#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

class TextField;

/// A designed box with one text, which lies over the table and takes no touches. `cleanUp` leaves it empty.
class MessageBox : public KardeloSprite {
public:
    /// Fits the box to the screen and puts it on the game overlay.
    void show();

protected:
    /// `place` is where `show` puts the box, as shares of the screen's width and height.
    MessageBox(const QString& linkageName, const QString& fieldPath, const QString& message, QPointF place);

    static constexpr QPointF CENTRE{0.5, 0.5};

    const WeakRef<TextField>& field() const { return _field; }
    /// Moves the text up when it is higher than one small line.
    void alignText() const;

private:
    WeakRef<TextField> _field;
    QPointF _place;
};

/// Empties the box that is held, if any, takes it off the screen and forgets it.
template<class Box>
void dropBox(Ref<Box>& held)
{
    if (const auto box = std::exchange(held, nullptr)) {
        box->cleanUp();
        box->removeFromParent();
    }
}

} // namespace kardelo
