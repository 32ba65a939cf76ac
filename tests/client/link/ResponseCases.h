#pragma once

#include "runtime/room/TypedObject.h"

#include <QStringList>

namespace kardelo {

/// One response on the wire, with all that it must lead to.
struct ResponseCase {
    QString command;
    room::TypedObject keys{};
    /// What the hub raises, as `textOf` writes it.
    QStringList events{};
    /// The commands that the client sends in return.
    QStringList requests{};
    /// The keys that the client can do without. It needs all others, at any depth.
    QStringList optionalKeys{};
};

/// A case for each command of the game server, and more where a command has several outcomes.
const std::vector<ResponseCase>& responseCases();

/// The first case of a command.
const ResponseCase& responseCase(const QString& command);

/// A card on the wire, counted from 0.
room::TypedObject wireCard(int suit, int rank);
room::TypedObject scoreRow(int seat, bool isWinner);

} // namespace kardelo
