#pragma once

#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

/// A panel with the pot and the table's name and kind, which goes away by itself.
class TableInfo : public KardeloSprite {
public:
    TableInfo();

    void tableBet(qint64 bet);
    void show(const Ref<Sprite>& container);

    void timerListener(Milliseconds now) override;
    void cleanUp() override;
};

} // namespace kardelo
