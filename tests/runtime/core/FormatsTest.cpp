/*
 * Feeds text to the JSON, XML, address and settings readers and checks what they return, write
 * back or refuse. Most cases are round trips, where the output has to equal the input, so order
 * and escaping count as much as the values. Malformed text must throw an Error and not yield a
 * partial value.
 */
#include "runtime/core/Application.h"
#include "runtime/core/Configuration.h"
#include "runtime/core/Digest.h"
#include "runtime/core/Json.h"
#include "runtime/core/Url.h"
#include "runtime/core/Xml.h"
#include "support/RuntimeTest.h"

#include <QFile>
#include <QUrl>

namespace kardelo {
namespace {

using Formats = RuntimeTest;

TEST_F(Formats, JsonKeepsKindsAndKeyOrder)
{
    // The keys are not in alphabetical order, and the last number is too large for 32 bits.
    const QString text = R"({"z":[1,-2.5,true,null,{}],"a":"रमी \"x\"\n","n":5000000000})";
    const Value value = Json::parse(" " + text + "\n");
    EXPECT_EQ(value.keys(), QStringList({"z", "a", "n"}));
    EXPECT_EQ(value["n"].toLong(), 5'000'000'000);
    // Looking up something missing gives an empty value that can be searched further, so callers
    // need no check at each level.
    EXPECT_TRUE(value["missing"][3]["deeper"].isNone());
    EXPECT_EQ(Json::write(value), text);
}

TEST_F(Formats, MalformedJsonAndXmlThrow)
{
    // The very deep inputs here and below must end in an Error and not exhaust the stack.
    for (const QString& text :
         QStringList{"", "{", "[1,]", "{\"a\" 1}", "{1:2}", "\"open\\", "nul", "1 2", "[1] x", QString(100'000, '[')})
        EXPECT_THROW(Json::parse(text), Error) << text.left(20);
    for (const QString& text : QStringList{"", "plain", "<a>", "<a></b>", "<a/><b/>", QString("<a>").repeated(100'000),
                                           "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>"})
        EXPECT_THROW(Xml::parse(text), Error) << text.left(20);
}

TEST_F(Formats, XmlIsSearchedAndWrittenBack)
{
    const QString text = "<a z=\"1\" b=\"&lt;\">x<i id=\"1\"><i id=\"2\"/></i>\n<c><i id=\"3\">&amp;</i></c></a>";
    const Xml root = Xml::parse(text);
    QString ids;
    for (const Xml& element : root.descendants("i"))
        ids += element.attribute("id");
    // Descendants come in document order, and the search goes on inside a match, which is how 2 is
    // found within 1.
    EXPECT_EQ(ids, "123");
    EXPECT_EQ(root.child("c").line(), 2);
    EXPECT_EQ(root.child("c").child("i").text(), "&");
    EXPECT_FALSE(root.child("none").child("deeper"));
    EXPECT_EQ(root.toString(), text);
}

TEST_F(Formats, EncodedTextsCannotChangeAnAddress)
{
    // The address already has a query, so the new value must be added to it, with its special
    // characters encoded.
    const Url url = Url::parse(Url::withQuery("http://host:81/p?x=1", {{"id", "a&b=c +%é#"}}));
    EXPECT_EQ(url.port, 81);
    EXPECT_EQ(url.queryValue("id"), "a&b=c +%é#");
    for (const QString step : {"..", "../x", "a?b"}) {
        const QUrl address("http://host/graph/" + Url::encode(step) + "/picture");
        // The step must remain one segment, which leaves three slashes. Taken as part of the path,
        // ".." would remove a segment and "?" would cut off the end.
        EXPECT_EQ(address.adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyEncoded).count('/'), 3) << step;
    }
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(Formats, SettingsOverrideTheDefaultsAndReferToEachOther)
{
    QFile file(temporaryPath("own.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only the first equals sign separates name and value, so the one in "?b=c" belongs to the
    // value. The last entry refers to itself and must throw when read, not when loaded.
    file.write("# mine\n[hosts]\nlocal = http://elsewhere\nmine = ${hosts/local}/a?b=c\nloop = ${hosts/loop}\n");
    // Closing writes out buffered text, which load() would otherwise not find in the file.
    file.close();
    Configuration::load(file.fileName());

    EXPECT_EQ(Configuration::text("hosts/mine"), "http://elsewhere/a?b=c");
    // The file doesn't set this, so the default still applies.
    EXPECT_EQ(Configuration::number("device/width"), 960);
    EXPECT_THROW(Configuration::text("hosts/loop"), Error);
    EXPECT_THROW(Configuration::text("hosts/unknown"), Error);
}

TEST_F(Formats, OnlyWebAddressesReachTheBrowser)
{
    // The refused address raises no exception here. It is reported as an error, which takeError()
    // collects below.
    Application::openUrl("file:///etc/passwd");
    Application::openUrl("https://example.org/help");
    EXPECT_EQ(Application::openedUrls(), QStringList{"https://example.org/help"});
    EXPECT_TRUE(takeError("Not a web address"));
}

} // namespace
} // namespace kardelo
