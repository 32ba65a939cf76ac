/*
 * Walks the client to the lobby or to a full table and renders its stage into one picture, which
 * lasts as long as the journey.
 */
#include "PaintedJourney.h"

#include <QPainter>

namespace kardelo {

void PaintedJourney::openLobby()
{
    startToLobby({.language = "hn", .screen = SCREEN});
    paint();
}

void PaintedJourney::drawAtFullTable()
{
    sitDownToPlay({.size = 5, .bots = BotStyle::NeverWins, .deals = {{.firstSeat = 0}}});
    awaitMyTurn();
    drawFromClosedDeck();
    // Painted here, so that a measurement which follows starts from a picture already drawn.
    paint();
}

void PaintedJourney::paint()
{
    _renderer.render(*stage(), _picture);
}

void PaintedJourney::paintEverything()
{
    _renderer.update(*stage());
    QPainter painter(&_picture);
    _renderer.paint(painter, _picture.rect());
}

} // namespace kardelo
