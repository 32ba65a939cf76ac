#pragma once

#include "runtime/room/TypedObject.h"

#include <QByteArray>

/// A message of the room link as CBOR. See docs/protocol.md.
namespace kardelo::room::frame {

constexpr int MAX_BYTES = 1024 * 1024;
/// How deep objects and arrays may lie in each other, the message itself included.
constexpr int MAX_DEPTH = 16;
constexpr int MAX_KEYS = 256;

QByteArray encode(const TypedObject& message);
/// Throws when the frame is malformed or exceeds a limit.
TypedObject decode(const QByteArray& bytes);

} // namespace kardelo::room::frame
