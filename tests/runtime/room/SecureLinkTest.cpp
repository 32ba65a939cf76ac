/*
 * Starts a `wss` server with a fresh certificate and checks that the client connects only if it
 * trusts the certificate and the certificate covers the host. Trust is set through Qt's default
 * TLS configuration, which the whole process shares. The fixture therefore keeps the configuration
 * it found and puts it back at the end, or later tests would trust the certificate too.
 */
#include "runtime/core/EventLoop.h"
#include "runtime/room/RoomClient.h"
#include "support/RuntimeTest.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QWebSocket>
#include <QWebSocketServer>

namespace kardelo::room {
namespace {

/// A `wss` server whose certificate, for the address 127.0.0.1, is signed by nobody but itself.
class SecureLinkTest : public RuntimeTest {
protected:
    SecureLinkTest()
    {
        const QString request = "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
                                "-subj /CN=Test -addext subjectAltName=IP:127.0.0.1";
        QProcess openssl;
        // The paths are added after the split, so a space in one of them can't break it in two.
        openssl.start("openssl", request.split(' ')
                                     << "-keyout" << temporaryPath("key") << "-out" << temporaryPath("crt"));
        EXPECT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0) << openssl.readAllStandardError().data();

        QSslConfiguration configuration = _systemDefaults;
        configuration.setLocalCertificate(certificate());
        configuration.setPrivateKey(QSslKey(read("key"), QSsl::Ec));
        // The server asks for no certificate from the client. This doesn't loosen the client's own
        // check, which is what the test is about.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        server.setSslConfiguration(configuration);
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    }

    ~SecureLinkTest() override { QSslConfiguration::setDefaultConfiguration(_systemDefaults); }

    void trustTheCertificate()
    {
        // Starts from the saved defaults, so repeated calls don't pile up certificates.
        QSslConfiguration configuration = _systemDefaults;
        configuration.addCaCertificate(certificate());
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    /// Gives "connected", or why not.
    QString connectTo(const QString& host)
    {
        RoomClient client;
        QString outcome;
        // Looking a name up takes another thread, which the fixture has to wait for.
        std::optional<EventLoop::PendingAnswer> pending(std::in_place);
        client.addEventListener(ConnectionEvent::CONNECTION, this, [&](const ConnectionEvent& event) {
            outcome = event.success ? "connected" : event.errorMessage;
            // Ends the wait for either outcome, as the event reports failures too.
            pending.reset();
        });
        client.connect({host, server.serverPort(), "Zone", true});
        settle();
        return outcome;
    }

    QWebSocketServer server{{}, QWebSocketServer::SecureMode};

private:
    QByteArray read(const QString& name) const
    {
        QFile file(temporaryPath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QSslCertificate certificate() const { return QSslCertificate(read("crt")); }

    // Initialised before the constructor's body runs, which already builds on it.
    const QSslConfiguration _systemDefaults = QSslConfiguration::defaultConfiguration();
};

TEST_F(SecureLinkTest, OnlyATrustedCertificateForThatHostIsAccepted)
{
    EXPECT_THAT(connectTo("127.0.0.1").toStdString(), testing::HasSubstr("self-signed"));
    EXPECT_FALSE(server.hasPendingConnections());

    trustTheCertificate();
    // The certificate is trusted by now but names only the address, so the host name is the one
    // thing left to object to.
    EXPECT_THAT(connectTo("localhost").toStdString(), testing::HasSubstr("host name"));
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_EQ(connectTo("127.0.0.1"), "connected");
}

} // namespace
} // namespace kardelo::room
