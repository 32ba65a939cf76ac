#pragma once

#include <QString>

#include <exception>

namespace kardelo {

namespace detail {
void logCaught(const QString& tag, const std::exception& error);
}

/// Runs `work` and returns its value. An error is logged under `tag` instead, and a default value is returned.
///
///     guarded("Seat.show", [&] { child("name")->setVisible(true); });
template<class Tag, class Work>
auto guarded(const Tag& tag, Work&& work) -> decltype(work())
{
    using Result = decltype(work());
    try {
        return work();
    } catch (const std::exception& error) {
        detail::logCaught(tag, error);
    }
    return Result();
}

} // namespace kardelo
