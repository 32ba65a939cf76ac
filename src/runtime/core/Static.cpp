#include "runtime/core/Static.h"

#include <vector>

namespace kardelo {

namespace {

std::vector<std::function<void()>> resets;

} // namespace

void detail::onResetStatics(std::function<void()> reset)
{
    resets.push_back(std::move(reset));
}

void resetStatics()
{
    // A destructor may touch a static that is already gone, which makes it anew; hence the rounds.
    do {
        while (!resets.empty()) {
            const auto reset = std::move(resets.back());
            resets.pop_back();
            reset();
        }
        Object::collectReleased();
    } while (!resets.empty());
}

} // namespace kardelo
