#pragma once

#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

class KardeloCardModel;
class TextField;

/// The symbol of one suit, as small as the log's text.
class GameLogSuits : public KardeloSprite {
public:
    explicit GameLogSuits(int suit);
};

/// One row of the game log: the time of day, a message, and perhaps a card. The log shows it enlarged.
class GameLogMsg : public KardeloSprite {
public:
    /// The span is counted in the message, and set in the English font. The server's "no card" is left out.
    GameLogMsg(const QString& message, const Ref<KardeloCardModel>& card, int spanStart, int spanEnd);

private:
    Ref<TextField> addField(const QString& name);
    void appendCard(const KardeloCardModel& card, const TextField& text);
};

} // namespace kardelo
