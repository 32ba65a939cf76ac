#pragma once

#include <QString>

#include <array>
#include <vector>

namespace kardelo {

/// What the device remembers of its user between runs.
struct LocalUserProfile {
    /// The guest's identity. A login through the social network stores none.
    QString _loggedInID{};
    /// 0 for none, 100 for the social network, 201 for a guest on any platform.
    int _loggedInAs = 0;
    bool _mute = false;
    double _dID = 0;
    /// 1 once the play button has been pressed.
    int _logInCount = 0;
    /// The last choice of table: an index into `stakeRangeArray` and one into `timeToSpendArray`.
    std::array<int, 2> lastTableSlected = {0, 2};

    static constexpr int longPool = 2;
    static constexpr int mediumPool = 1;
    static constexpr int quickPool = 0;
    static constexpr std::array timeToSpendArray = {longPool, mediumPool, quickPool};

    static inline const std::vector<int> conservativeList = {250, 500};
    static inline const std::vector<int> moderateList = {1000, 5000, 10000, 20000};
    static inline const std::vector<int> aggressiveList = {40000, 50000, 100000};
    static inline const std::array<std::vector<int>, 3> stakeRangeArray = {conservativeList, moderateList,
                                                                           aggressiveList};

    bool operator==(const LocalUserProfile&) const = default;
};

} // namespace kardelo
