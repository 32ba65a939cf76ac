/*
 * Checks the typed values and the binary frames that carry them: getters don't convert, a frame
 * gives back what went in, and bad bytes end in an `Error`. `EVERY_KIND` is the sample for both
 * the round trip and the damage tests, so a new kind of value belongs in it.
 */
#include "runtime/room/Frame.h"

#include "runtime/core/Error.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <random>

namespace kardelo::room {
namespace {

// Holds the limits of both integer types, since int and long are kinds of their own, and the empty
// forms of text, object and list.
const TypedObject EVERY_KIND{
    {"null", nullptr},
    {"bool", true},
    {"ints", TypedArray{0, -1, INT32_MIN, INT32_MAX}},
    {"longs", TypedArray{qint64(1), qint64(INT64_MIN), qint64(INT64_MAX)}},
    {"float", 1.0f},
    {"double", 1.0},
    {"texts", TypedArray{"", "रम्मी"}},
    {"object", TypedObject{{"empty", TypedObject()}, {"list", TypedArray()}}},
};

TEST(TypedObjectTest, GettersThrowForWhatIsAbsentOrOfAnotherKind)
{
    const TypedObject object{{"int", 1}, {"null", nullptr}, {"list", TypedArray{1}}};
    EXPECT_EQ(object.getInt("int"), 1);
    EXPECT_THROW(object.getLong("int"), Error);
    EXPECT_THROW(object.getInt("absent"), Error);
    EXPECT_THROW(object.getText("null"), Error);
    // The list has one element, so index 1 is the first beyond its end.
    EXPECT_THROW(object.getArray("list").getInt(1), Error);
    EXPECT_TRUE(object.contains("null"));
    EXPECT_FALSE(object.hasValue("null"));
    // Equality looks at the kind too, so the round trip below would notice an int that came back
    // as a long.
    EXPECT_NE(TypedValue(1), TypedValue(qint64(1)));
}

TEST(FrameTest, EveryKindComesBackAsItWent)
{
    EXPECT_EQ(frame::decode(frame::encode(EVERY_KIND)), EVERY_KIND);
}

TEST(FrameTest, MalformedFramesAreRefused)
{
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"empty", ""},
        {"no map", "8101"},
        {"cut short", "a2616101"},
        {"bytes after the end", "a161610100"},
        {"a number as key", "a10101"},
        {"a repeated key", "a2616101616102"},
        {"an int too large", "a161611a80000000"},
        {"a long too small", "a16161d94b4c3bffffffffffffffff"},
        {"an unknown tag", "a16161c101"},
        {"a byte string", "a161614100"},
        {"bad UTF-8", "a1616161ff"},
        {"a text that claims gigabytes", "a161617a7fffffff00"},
        {"an array that claims billions", "a161619a7fffffff00"},
        {"nested too deeply", "a16161" + QByteArray("81").repeated(100'000) + "00"},
    };
    for (const auto& [name, hex] : cases)
        EXPECT_THROW(frame::decode(QByteArray::fromHex(hex)), Error) << name;
    // The text alone fills the limit, and its key comes on top.
    EXPECT_THROW(frame::decode(frame::encode({{"a", QString(frame::MAX_BYTES, 'x')}})), Error);
}

TEST(FrameTest, ADamagedFrameIsRefusedOrReadButNeverCrashes)
{
    const QByteArray whole = frame::encode(EVERY_KIND);
    for (int length = 0; length < whole.size(); ++length)
        EXPECT_THROW(frame::decode(whole.left(length)), Error) << length;

    // The fixed seed damages the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(1);
    int refused = 0;
    for (int attempt = 0; attempt < 3000; ++attempt) {
        QByteArray damaged = whole;
        damaged[random() % damaged.size()] = char(random());
        try {
            // The result doesn't matter, because a changed byte may still leave a readable frame.
            // Anything thrown other than `Error` would fail the test.
            frame::decode(damaged);
        } catch (const Error&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace kardelo::room
