#pragma once

#include "runtime/display/ColorTransform.h"

#include <QString>

#include <optional>

namespace kardelo {

enum class TextAlign { Left, Center, Right };

/// A partial format: what it leaves unset stays as it was. `TextFormat{.size = 18, .bold = true}`.
struct TextFormat {
    std::optional<QString> font;
    /// In pixels.
    std::optional<double> size;
    std::optional<Color> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    /// A paragraph is aligned as its first character says.
    std::optional<TextAlign> align;
    std::optional<double> letterSpacing;
    /// Extra pixels between lines.
    std::optional<double> leading;

    /// This format with everything that `other` sets.
    TextFormat merged(const TextFormat& other) const;

    bool operator==(const TextFormat&) const = default;
};

} // namespace kardelo
