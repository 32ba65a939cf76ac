/*
 * Checks how art is found by name, both in bundles that arrive later and in embedded entries of
 * the settings. The fixture listens to the shared asset manager and notes the file name of a
 * bundle as it is reported. Requests made with loadAsset() stay pending until settle() runs, so
 * expectations before that call describe the waiting state and those after it the result. The
 * later tests go through RummyUtilities, which serves embedded art within the call and hands a
 * card out ready for the stage.
 */
#include "client/generic/GameSettingsXml.h"
#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/coreextensions/rummygame/HandRegistrations.h"
#include "client/rummy/coreextensions/rummygame/model/KardeloCardModel.h"
#include "client/rummy/coreextensions/rummygame/view/KardeloCardView.h"
#include "client/rummy/utils/RummyUtilities.h"
#include "runtime/art/Bundle.h"
#include "runtime/core/Xml.h"
#include "runtime/display/Display.h"
#include "support/ArtTest.h"

namespace kardelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AssetLookupTest : public ArtTest {
protected:
    AssetLookupTest()
    {
        manager->addEventListener(AssetManagerEvent::ASSET_LOADED, this, [this](const AssetManagerEvent& event) {
            reports.append(event.params().assetFileName);
        });
    }

    // Initialised before the constructor's body, which already registers its listener on it.
    Ref<RummyAssetManager> manager = RummyAssetManager::getInstance();
    QStringList reports;
};

TEST_F(AssetLookupTest, ABundleIsReportedOnceWhenItArrivesAndAtOnceThereafter)
{
    manager->loadAsset("Lobby");
    manager->loadAsset("Lobby");
    // Both requests are still pending here. They share one load, so settle() brings one report
    // instead of two.
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_FALSE(manager->getAsset(RummyAssets::CARD));
    settle();
    EXPECT_THAT(reports, ElementsAre("Lobby"));

    // With the bundle in place the report comes from inside loadAsset() itself, without another
    // settle().
    manager->loadAsset("Lobby");
    EXPECT_THAT(reports, ElementsAre("Lobby", "Lobby"));
    // Two calls make two instances, so one card can be changed without touching the other.
    EXPECT_NE(manager->getAsset(RummyAssets::CARD), manager->getAsset(RummyAssets::CARD));
    EXPECT_FALSE(manager->getAssetClass("Unknown"));
}

TEST_F(AssetLookupTest, UnloadingCancelsALoadAndForgetsClassesButNotLiveClips)
{
    manager->loadAsset("Lobby");
    // The load is cancelled before the event loop has had a chance to finish it. Unloading a name
    // that was not loaded has to pass quietly too.
    manager->unloadAsset("Lobby");
    manager->unloadAsset("Unknown");
    settle();
    EXPECT_THAT(reports, IsEmpty());

    loadBundles({"Lobby"});
    const auto card = stage()->addChild(manager->getAsset(RummyAssets::CARD));
    manager->unloadAsset("Lobby");
    settle();
    // The class is gone, yet the card made from it still changes to frame 2 of its suit and draws
    // it.
    EXPECT_FALSE(manager->getAssetClass(RummyAssets::CARD));
    card->child<MovieClip>("suit")->gotoAndStop(2);
    EXPECT_EQ(pixelAt({69, 92}), 0x1B1F2Au);
}

TEST_F(AssetLookupTest, AFailedLoadIsLoggedAndDoesNotSwallowTheNextRequest)
{
    // The second pass matters: if the failed load still counted as pending, the new request would
    // join it and log nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        loadBundles({"Missing"});
        EXPECT_TRUE(takeError("Failed to load Missing"));
    }
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(AssetLookupTest, EveryBundleLoadsAndEveryClassCanBeMade)
{
    const QStringList names = {"Lobby", "Popups", "ChooseTables", "Demogameplay", "Gameplay"};
    std::vector<Ref<Bundle>> bundles = {Bundle::embedded()};
    QStringList linkageNames;
    for (const QString& name : names) {
        // Names are gathered from the five files alone. The embedded bundle is absent from the
        // count of duplicates but takes part in the instantiation below.
        bundles.push_back(Bundle::readFromApplication(name));
        linkageNames += bundles.back()->classNames();
    }
    for (const QString& name : linkageNames)
        EXPECT_EQ(linkageNames.count(name), 1) << name << " is defined in several bundles";
    for (const Ref<Bundle>& bundle : bundles) {
        for (const QString& name : bundle->classNames())
            EXPECT_TRUE(bundle->findClass(name)->instantiate());
    }
}

TEST_F(AssetLookupTest, EmbeddedEntriesOfTheSettingsAreBuiltAtOnce)
{
    GameSettingsXml::getInstance()->initialize(Xml::parse(R"(<settings><assets>
        <asset id="1" type="embed" className="Table_Btn_Group"/>
        <asset id="9" type="embed" className="Table_Btn_Sort_Set"/></assets></settings>)"));
    QStringList served;
    const auto request = [&](const QString& id) {
        // Joins the class name and the data that came back. The id is passed as data, so a Button
        // served for "1" gives "Button1".
        const auto record = [&](const Ref<Object>& asset, const Value& data) {
            served.append(asset->className() + data.toString());
        };
        RummyUtilities::getAssetById(id, {this, record}, id);
    };
    // While this entry is null there is nothing to build for "9", so of the three requests just
    // "1" is served.
    RummyEmbeddedAssets::set("Table_Btn_Sort_Set", nullptr);
    for (const char* id : {"1", "9", "unknown"})
        request(id);
    EXPECT_THAT(served, ElementsAre("Button1"));
    EXPECT_TRUE(takeError("\"unknown\" doesn't exist")) << "The settings store reports what it lacks";

    // With a class in place the same request succeeds, which shows that the earlier miss was not
    // remembered.
    RummyEmbeddedAssets::set("Table_Btn_Sort_Set", RummyEmbeddedAssets::Table_Btn_Add);
    request("9");
    EXPECT_THAT(served, ElementsAre("Button1", "Button9"));

    // The listener's exception is caught and logged under the function's name instead of reaching
    // the caller.
    RummyUtilities::getAssetById("1", {this, [] { throw Error("broken"); }});
    EXPECT_TRUE(takeError("RummyUtils.getAssetById"));
}

TEST_F(AssetLookupTest, AFreeCardIsTheAceOfHeartsAndShowsNoSelection)
{
    loadBundles({"Lobby"});
    registerHandControllers();
    const auto card = stage()->addChild(RummyUtilities::getCard());
    settle();
    EXPECT_EQ(card->model()->identifier(), "A_Heart");
    EXPECT_EQ(card->bounds(), QRectF(0, 0, 105, 132));

    // Taken before the selection, so that the comparison shows a highlight if one is drawn over
    // this spot.
    const Color atRest = pixelAt({70, 30});
    card->setCardSelected(true);
    EXPECT_EQ(pixelAt({70, 30}), atRest);
}

TEST_F(AssetLookupTest, CardListsAsText)
{
    EXPECT_EQ(RummyUtilities::stringify({}), "{}");
    // The suit comes first and the rank second: {2, 10} is suit 2, spades, with rank 10, while
    // rank 1 reads as A.
    EXPECT_EQ(RummyUtilities::stringify({{1, 1}, {2, 10}}), "{A_Heart, 10_Spade}");
}

} // namespace
} // namespace kardelo
