#pragma once

#include <QString>

namespace kardelo {

/// Decodes the escapes %XX and %uXXXX, as names from the social network have them. Any other "%" stays.
///
/// A run of %XX is read as UTF-8 where it is that, and as Latin-1 otherwise.
QString unescape(const QString& text);

} // namespace kardelo
