/*
 * Checks the helpers for logging, JSON, geometry, times and money against fixed texts. Most
 * failures are turned into a log line and a harmless result, so the tests read the log as well as
 * the return value.
 */
#include "client/common/utils/Utilities.h"

#include "client/common/OrvaneGlobal.h"
#include "client/common/utils/Guarded.h"
#include "client/generic/utils/PGUtilities.h"
#include "support/RuntimeTest.h"

namespace kardelo {
namespace {

using Helpers = RuntimeTest;

TEST_F(Helpers, LogLinesShareOneFormatAndOnlyFatalOnesThrow)
{
    Utilities::logError("plain");
    // The lines logged before and after this both carry 1.0.0, so they do not take their version
    // from here.
    OrvaneGlobal::get().version = "2.0";
    EXPECT_EQ(guarded("Deck.deal", []() -> int { throw Error("no cards"); }), 0);
    // A fatal error is logged as well as thrown, which makes it the third line.
    EXPECT_THROW(Utilities::logError("grave", nullptr, Utilities::ERROR_SEVERE_FATAL), Error);

    const QStringList lines = takeErrors();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_THAT(lines[0].toStdString(),
                testing::MatchesRegex(R"(ErrorController : plain, \(System : .+::.+::1\.0\.0\), \(Stack : null\))"));
    EXPECT_THAT(lines[1].toStdString(),
                testing::MatchesRegex(R"(ErrorController : Deck\.deal, .*::1\.0\.0\), \(Stack : no cards.*)"));
}

TEST_F(Helpers, FaultyJsonIsLoggedAndGivesAnEmptyResult)
{
    EXPECT_EQ(Utilities::jsonString(Utilities::jsonObject(R"({"b": [1], "a": "x"})")), R"({"b":[1],"a":"x"})");
    for (const QString text : {"", "<html>"}) {
        const Value result = Utilities::jsonObject(text);
        EXPECT_TRUE(result.isMap() && result.size() == 0);
        EXPECT_TRUE(takeError("Error in converting jsonString :\"" + text + '"'));
    }

    Value circle = Value::map();
    // The map now contains itself, so encoding it can't end normally; the result is "{}" and the
    // logged dump stops after one level.
    circle.set("self", circle);
    EXPECT_EQ(Utilities::jsonString(circle), "{}");
    EXPECT_TRUE(takeError("Error in encoding object :\n self[Object]: \n\tself[Object]: "));
    // Breaks the cycle, as a map that holds a reference to itself would not be freed.
    circle.remove("self");
}

TEST_F(Helpers, ReadsPointsAndWritesTimes)
{
    EXPECT_EQ(Utilities::parsePoint("10, -20.5"), QPointF(10, -20.5));
    EXPECT_TRUE(std::isnan(Utilities::parsePoint("10").y()));
    EXPECT_THROW(Utilities::parsePoint({}), Error);
    EXPECT_EQ(Utilities::parseRectangle("1,2,3,4"), QRectF(1, 2, 3, 4));

    // 3,725,999 ms are cut to 3725 seconds, or 62 minutes and 5 seconds. Without the hours part
    // the minutes run on past 59.
    EXPECT_EQ(Utilities::getTimeString(3'725'999), "62:05");
    EXPECT_EQ(Utilities::getTimeString(3'725'999, true), "01:02:05");
}

TEST_F(Helpers, MoneyKeepsItsSignAndAllItsDigits)
{
    // The short form drops digits and does not round: 149,999 becomes 149 K. The value just above
    // 32 bits shows that nothing is cut off on the way, and the smallest qint64 needs care because
    // its positive counterpart does not fit the type.
    const std::tuple<qint64, const char*, const char*> cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {99'999, "99,999", "99,999"},
        {149'999, "149 K", "149,999"},
        {99'999'999, "99,999 K", "99,999,999"},
        {100'000'000, "100 Mn.", "100,000,000"},
        {4'294'967'296, "4,294 Mn.", "4,294,967,296"},
        {100'000'000'000, "100 Bn.", "100,000,000,000"},
        {-999, "-999", "-999"},
        {-149'999, "-149 K", "-149,999"},
        {std::numeric_limits<qint64>::min(), "-9,223,372,036 Bn.", "-9,223,372,036,854,775,808"},
    };
    for (const auto& [amount, brief, full] : cases) {
        EXPECT_EQ(PGUtilities::getMoneyString(amount), brief);
        EXPECT_EQ(PGUtilities::getFullMoneyString(amount), full);
    }
}

} // namespace
} // namespace kardelo
