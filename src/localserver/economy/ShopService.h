#pragma once

#include "localserver/Commands.h"

#include <array>

namespace kardelo::server {

/// Lists the chip packs, and credits those that were bought.
///
/// A purchase report carries no receipt, so the server takes the client's word for it.
class ShopService : public Service {
public:
    struct Pack {
        /// As a client reports it.
        int number;
        int rupees;
        int chips;
        /// What the same price buys in gold.
        int gold;
    };

    /// In the order in which the shop shows them.
    static constexpr std::array PACKS{Pack{2, 49, 25'000, 25}, Pack{3, 149, 100'000, 100}, Pack{4, 399, 300'000, 300},
                                      Pack{5, 999, 1'000'000, 1000}};

    explicit ShopService(LocalServer& server);

    /// The numbers of the packs that a player has bought, oldest first.
    std::vector<int> purchases(const QString& id) const;

private:
    void onPackList(const Request& request);
    void onPurchase(const Request& request);
};

} // namespace kardelo::server
