#pragma once

#include "client/rummy/ui/screens/game/boxes/MessageBox.h"

#include <optional>

namespace kardelo {

/// A message with seconds that run down, after which the box empties itself. Without seconds it stays.
class CountDownScreen : public MessageBox {
public:
    /// Without a message, the box announces the next round. The span is set in the English font.
    explicit CountDownScreen(int count = 0, const std::optional<QString>& message = {}, int spanStart = 0,
                             int spanEnd = 0);

    void timerListener(Milliseconds now) override;
    void cleanUp() override;

protected:
    CountDownScreen(const QString& linkageName, int count, const QString& message);

private:
    void writeCount() const;

    int _count;
};

} // namespace kardelo
