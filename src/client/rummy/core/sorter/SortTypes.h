#pragma once

namespace kardelo {

/// The kinds of automatic sort.
struct SortTypes {
    SortTypes() = delete;

    static constexpr int SEQUENCE = 0;
    static constexpr int SET = 1;
    static constexpr int MERGED = 2;
};

} // namespace kardelo
