/*
 * Serves requests from a WebServices started on a folder and checks the answers as a client sees
 * them. Each test builds its own server, calls listen() and then reads over HTTP through the
 * fixture's get(). The first test lays out a small folder tree with write() and asks for paths
 * that lead out of it, while the others serve the project's own content folder.
 */
#include "localserver/web/WebServices.h"

#include "runtime/net/HttpLoader.h"
#include "support/RuntimeTest.h"

#include <QDir>
#include <QImage>

namespace kardelo::server {
namespace {

class WebServicesTest : public RuntimeTest {
public:
    /// The status alone, when the request fails.
    HttpResponse get(const WebServices& web, const QString& path)
    {
        HttpResponse result;
        HttpLoader::load({web.address() + path},
                         {.onComplete = {this, [&](const HttpResponse& response) { result = response; }},
                          .onError = {this, [&](const HttpFailure& failure) { result.status = failure.status; }}});
        // The callbacks write to the local result by reference, so the request has to be over
        // before this method returns.
        settle();
        return result;
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        // A failed open ends only this helper, not the calling test. The bytes are on disk on
        // return, because the QFile closes as it goes out of scope.
        QFile file(temporaryPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(WebServicesTest, ServesNothingFromOutsideTheContentFolder)
{
    QDir(temporaryPath()).mkpath("content");
    // This name begins with the name of the served folder, so comparing paths as plain text,
    // without a separator at the end, would let it through.
    QDir(temporaryPath()).mkpath("content-private");
    write("content/open.txt", "open");
    write("content-private/secret.txt", "secret");
    write("secret.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)");
    // The link's own path lies inside the served folder and only its target lies outside.
    QFile::link(temporaryPath("secret.svg"), temporaryPath("content/link.txt"));
    WebServices web({temporaryPath("content")});
    web.listen();

    EXPECT_EQ(get(web, "/rummy/open.txt").text(), "open");
    const QStringList paths = {"../secret.svg",
                               "..%2Fsecret.svg",
                               "%2E%2E%2Fsecret.png",
                               "..%2Fcontent-private/secret.txt",
                               "link.txt",
                               "open.txt%00.png",
                               temporaryPath("secret.svg"),
                               "fonts/..%2Fnoto/NotoSans.clips",
                               ""};
    for (const QString& path : paths)
        EXPECT_EQ(get(web, "/rummy/" + path).status, 404) << path;
}

TEST_F(WebServicesTest, EverybodyHasAPortrait)
{
    WebServices web({sourcePath("content")});
    web.listen();
    const auto portrait = [&](const QString& id) {
        // A failed request leaves no bytes and so a null image, which is not 160 by 160.
        return QImage::fromData(get(web, "/graph/" + Url::encode(id) + "/picture").bytes, "PNG");
    };

    EXPECT_EQ(portrait("guest@example.org").size(), QSize(160, 160));
    EXPECT_EQ(portrait("bot-priya"), portrait("1000001"));
    EXPECT_NE(portrait("bot-priya"), portrait("bot-kabir"));
}

TEST_F(WebServicesTest, ADeviceCanChooseItsLanguageByItsHost)
{
    WebServices web({sourcePath("content")});
    web.listen();
    EXPECT_EQ(Json::parse(get(web, "/rummy/getLocaleData").text())["sel_lang"].toString(), "hn");
    // The path prefix before /rummy selects the language: with /in/en it is "en", without a prefix
    // "hn".
    EXPECT_EQ(Json::parse(get(web, "/in/en/rummy/getLocaleData").text())["sel_lang"].toString(), "en");
}

} // namespace
} // namespace kardelo::server
