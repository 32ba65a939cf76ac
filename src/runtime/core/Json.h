#pragma once

#include "runtime/core/Value.h"

namespace kardelo::Json {

/// Reads any JSON value, keeping the order of keys. Throws an `Error` when the text is malformed or nested too deeply.
Value parse(const QString& text);

/// Compact JSON. Objects and numbers that are not finite are written as null. Throws when a value contains itself.
QString write(const Value& value);

} // namespace kardelo::Json
