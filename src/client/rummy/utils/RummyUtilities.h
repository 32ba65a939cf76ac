#pragma once

#include "client/rummy/core/model/CardData.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace kardelo {

class KardeloCardModel;
class KardeloCardView;

/// Assets by their id in the settings, free-standing cards, and card lists as text.
struct RummyUtilities {
    using AssetCallback = Callback<const Ref<Object>&, const Value&>;

    RummyUtilities() = delete;

    /// Calls back with (asset, data): at once for an embedded entry, later for one that has to be downloaded.
    static void getAssetById(const QString& assetId, const AssetCallback& assetCallback, const Value& data = {},
                             bool store = false, bool handleClassNameClash = false);

    /// A card outside any hand, which shows no tint when it is selected. The default is the ace of hearts.
    static Ref<KardeloCardView> getCard(Ref<KardeloCardModel> model = nullptr);

    /// Such as "{A_Heart, 10_Spade}".
    static QString stringify(const CardList& cards);
};

} // namespace kardelo
