/*
 * Loads from a small local server that answers with prepared bytes, and compares the order of the
 * callbacks as one line of text. `handlers` turns each callback into a word of `story`, while
 * `received` keeps the request for tests that look at what was sent. Answers arrive only once the
 * event loop runs, which is why `storyOf` first checks for silence and then settles.
 */
#include "runtime/net/HttpLoader.h"
#include "support/RawServer.h"
#include "support/RuntimeTest.h"

namespace kardelo {
namespace {

/// Answers each path with fixed bytes.
struct Http : RuntimeTest {
    void serve(QTcpSocket& socket)
    {
        const QByteArray request = socket.peek(socket.bytesAvailable());
        // The head of a POST can arrive before its form. `peek` takes nothing from the socket, so
        // a later call sees head and body together.
        if (request.startsWith("POST") && request.endsWith("\r\n\r\n"))
            return;
        received = socket.readAll();
        socket.write("HTTP/1.1 " + answers.value(Url::parse(received.split(' ').value(1)).path));
        // Closing marks the end of "/huge", which states no length, and cuts "/cut" off after 4 of
        // its promised 99 bytes.
        socket.disconnectFromHost();
    }

    HttpHandlers handlers(Object* owner)
    {
        return {
            {owner, [this](const HttpResponse& response) { story += "done[" + response.text() + "]"; }},
            {owner, [this](const HttpFailure& failure) { story += failure.isSecurityError ? "refused" : "failed"; }},
            {owner, [this] { story += "open "; }},
            {},
            {owner, [this](int status) { story += QString::number(status) + " "; }}};
    }

    QString storyOf(const HttpRequest& request)
    {
        story.clear();
        HttpLoader::load(request, handlers(this));
        EXPECT_EQ(story, "") << "Answered inside the call";
        settle();
        return story;
    }

    RawServer server{[this](QTcpSocket& socket) { serve(socket); }};
    // "/moved" has a body of its own, which must not turn up in the story, and "/huge" is one byte
    // over the limit.
    QMap<QString, QByteArray> answers = {
        {"/text", "200 OK\r\nContent-Length: 2\r\n\r\nhi"},
        {"/empty", "200 OK\r\nContent-Length: 0\r\n\r\n"},
        {"/moved", "302 Found\r\nLocation: /text\r\nContent-Length: 3\r\n\r\nold"},
        {"/circle", "302 Found\r\nLocation: /circle\r\nContent-Length: 0\r\n\r\n"},
        {"/missing", "404 Not Found\r\nContent-Length: 4\r\n\r\npage"},
        {"/cut", "200 OK\r\nContent-Length: 99\r\n\r\nhalf"},
        {"/huge", "200 OK\r\n\r\n" + QByteArray(HttpLoader::MAX_ANSWER_BYTES + 1, 'x')},
    };
    QByteArray received;
    QString story;
};

TEST_F(Http, ReportsEachOutcomeApart)
{
    // Status 0 stands for a load without a usable answer. A redirect reports only the status it
    // ends with, so "/moved" gives 200 and no 302.
    const std::pair<QString, QString> cases[] = {
        {server.url("/text"), "open 200 done[hi]"},  {server.url("/empty"), "open 200 done[]"},
        {server.url("/moved"), "open 200 done[hi]"}, {server.url("/circle"), "open 0 failed"},
        {server.url("/missing"), "open 404 failed"}, {server.url("/cut"), "open 0 failed"},
        {server.url("/huge"), "open 0 failed"},      {"http://127.0.0.1:1/", "0 failed"},
        {"file:///etc/hostname", "0 refused"},
    };
    for (const auto& [url, expected] : cases)
        EXPECT_EQ(storyOf({url}), expected) << url;
}

TEST_F(Http, SendsVariablesInTheQueryOrAsAForm)
{
    // The ampersand has to be escaped, or it would start another variable.
    storyOf({server.url("/text"), {{"a", "1 &"}}});
    EXPECT_TRUE(received.startsWith("GET /text?a=1%20%26 "));
    storyOf({server.url("/text"), {{"a", "1 &"}}, HttpRequest::Method::Post});
    EXPECT_TRUE(received.startsWith("POST /text ") && received.endsWith("\r\n\r\na=1%20%26"));
}

TEST_F(Http, NothingIsReportedAfterClosingOrToAnOwnerThatIsGone)
{
    // This owner dies at the end of the statement, before its answer can arrive.
    HttpLoader::load({server.url("/text")}, handlers(make<Object>().get()));
    HttpLoader::load({server.url("/text")}, handlers(this))->close();
    settle();
    EXPECT_EQ(story, "");
}

} // namespace
} // namespace kardelo
