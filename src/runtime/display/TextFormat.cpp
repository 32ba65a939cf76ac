/*
 * Lays one partial format over another: a property set in the argument wins, even when its value
 * is false or 0, and otherwise this one's stays.
 */
#include "runtime/display/TextFormat.h"

namespace kardelo {

TextFormat TextFormat::merged(const TextFormat& other) const
{
    TextFormat result = *this;
    const auto take = [&](auto... properties) {
        ((result.*properties = other.*properties ? other.*properties : this->*properties), ...);
    };
    take(&TextFormat::font, &TextFormat::size, &TextFormat::color, &TextFormat::bold, &TextFormat::italic,
         &TextFormat::underline, &TextFormat::align, &TextFormat::letterSpacing, &TextFormat::leading);
    return result;
}

} // namespace kardelo
