/*
 * Feeds small XML snippets to the settings store and compares the tree it builds, written as JSON.
 * The sections go through parsing, then defaults, then decoding of JSON fields, and faults are
 * read back from the error log. The store is a singleton that keeps the first settings it is
 * given, so each fresh tree needs a reset before load().
 */
#include "client/common/utils/Utilities.h"
#include "client/generic/GameSettingsXml.h"
#include "runtime/core/Xml.h"
#include "support/RuntimeTest.h"

namespace kardelo {
namespace {

struct SettingsStore : RuntimeTest {
    static GameSettingsXml& load(const QString& sections)
    {
        const auto store = GameSettingsXml::getInstance();
        store->initialize(Xml::parse("<settings>" + sections + "</settings>"));
        return *store;
    }

    /// The tree as JSON, with single quotes for easier reading.
    static QString treeOf(const QString& sections)
    {
        // Without the reset the store would keep the tree of the case before, since a second
        // initialize() changes nothing.
        resetStatics();
        return Utilities::jsonString(load(sections).getSettingsRoot()).replace('"', '\'');
    }
};

TEST_F(SettingsStore, BuildsItsTreeInDocumentOrder)
{
    // Elements with an id become members of a table under that id, and a repeated id takes the
    // place of the first: ids 2, 1, 2 give the order 2, 1 with a='y'. Without an id the later
    // element replaces the earlier one. A member that lacks a default node receives it whole,
    // elem_type included, while one that has the node gets just the missing attributes. A path
    // marked as leaf does not pass on its child nodes.
    const std::pair<const char*, const char*> cases[] = {
        {"<s id='2' a='x'/><s id='1'/><s id='2' a='y'>text</s>", "{'s':{'2':{'id':'2','a':'y'},'1':{'id':'1'}}}"},
        {"<s a='1'/><s a='2'/>", "{'s':{'a':'2'}}"},
        {"<s id='1'/><s id=''/>", "{'s':{'id':''}}"},
        {"<s a='1'/><s id='k'/>", "{'s':{'a':'1','k':{'id':'k'}}}"},
        // Defaults fill gaps only, for each member or for the target itself.
        {"<t id='1' pos='own'/><t id='2'/><defaults><d path='t' elem_is_single='0' pos='std'/></defaults>",
         "{'t':{'1':{'id':'1','pos':'own'},'2':{'id':'2','pos':'std'}}}"},
        {"<t id='1'><s a='own'/></t><t id='2'/>"
         "<defaults><d path='t' elem_is_single='0' elem_type='parent'><s elem_type='leaf' a='1' b='2'/></d></defaults>",
         "{'t':{'1':{'id':'1','s':{'a':'own','b':'2'}},'2':{'id':'2','s':{'elem_type':'leaf','a':'1','b':'2'}}}}"},
        {"<t><s/></t><defaults><d path='t' elem_type='leaf'><s elem_type='leaf' a='1'/></d></defaults>",
         "{'t':{'s':{}}}"},
        // A default node is shared by both tables, and its JSON is decoded once.
        {"<t id='1'/><t id='2'/><defaults><d path='t' elem_is_single='0'><s j='[1]'/></d></defaults>"
         "<json><d path='t' elem_is_single='0' elem_type='parent'><s elem_type='leaf' json_fields='j'/></d></json>",
         "{'t':{'1':{'id':'1','s':{'j':[1]}},'2':{'id':'2','s':{'j':[1]}}}}"},
    };
    for (const auto& [sections, tree] : cases)
        EXPECT_EQ(treeOf(sections), tree) << sections;
}

TEST_F(SettingsStore, AFaultIsLoggedAndKeepsWhatCameBefore)
{
    // A bad path ends the pass over the defaults: a='1' stays, and c, which comes after the fault,
    // is not applied. Broken JSON is milder: a becomes an empty object and b is still decoded. In
    // the last case the attribute s is text and cannot hold a member, so parsing ends before u.
    const std::array<const char*, 3> cases[] = {
        {"<t/><defaults><a path='t' a='1'/><b path='t,gone' b='2'/><c path='t' c='3'/></defaults>", "{'t':{'a':'1'}}",
         "GameSettingsBase.applyDefaults, element \"gone\" doesn't exist."},
        {"<t/><defaults><a a='1'/><c path='t' c='3'/></defaults>", "{'t':{}}", "SettingsXML.applyDefaults"},
        {"<t a='{' b='[2]'/><json><d path='t' json_fields='a,b,c'/></json>", "{'t':{'a':{},'b':[2]}}", "jsonObject"},
        {"<t s='text'><s id='1'/><u/></t>", "{'t':{'s':'text'}}", "XMLUtils.parseEntireXMLToObject"},
    };
    for (const auto& [sections, tree, error] : cases) {
        EXPECT_EQ(treeOf(sections), tree) << sections;
        EXPECT_TRUE(takeError(error)) << sections;
    }
}

TEST_F(SettingsStore, LookupsNeverThrow)
{
    EXPECT_TRUE(GameSettingsXml::getInstance()->getTables().isNone());
    EXPECT_TRUE(takeError("XMLUtils.getParsedData - Error tables,table"));

    const GameSettingsXml& store =
        load("<masterinfo rake='2.5' name='x'><node/></masterinfo><items>"
             "<item id='1' type_id='hat'/><item id='2' type_id='cup'/><item id='3' type_id='hat'/></items>");
    // Has no effect, as the store is already filled; the rake below is still 2.5.
    load("<masterinfo rake='9'/>");
    EXPECT_EQ(store.getAppDataNumber("rake"), 2.5);
    EXPECT_TRUE(std::isnan(store.getAppDataNumber("name")));
    EXPECT_TRUE(store.getMasterInfo("node").isNone());
    EXPECT_EQ(store.getItemByType("hat").keys(), QStringList({"1", "3"}));

    // A missing number gives 0 and an error, whereas a value that is there but is not a number
    // gives NaN.
    EXPECT_EQ(store.getAppDataNumber("fee"), 0);
    EXPECT_TRUE(takeError("element \"fee\" doesn't exist. Params :fee,"));
    EXPECT_TRUE(store.getAssetById("99").isNone());
    EXPECT_TRUE(takeError("element \"assets\" doesn't exist. Params :assets,asset,99,"));
}

} // namespace
} // namespace kardelo
