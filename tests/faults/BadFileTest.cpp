/*
 * Feeds spoilt settings, languages and art bundles to the client and checks that it refuses them
 * or stays usable. A start with a spoilt file may end at the sign or in the lobby, and from the
 * lobby a table is visited and left again. For bundles, Excerpt cuts one class and what it uses
 * out of a whole bundle, so that the spoiling hits something small, which is then put on the
 * stage. The mutator makes the random choices.
 */
#include "faults/FaultJourney.h"
#include "runtime/art/Bundle.h"
#include "runtime/core/Application.h"
#include "runtime/storage/StorageFolder.h"

#include <QDomDocument>
#include <QFile>

namespace kardelo {
namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Cannot read " + path);
    return file.readAll();
}

class BadFile : public FaultJourney {
public:
    /// Serves a spoilt copy of a file to a client that starts, and that visits a table if it gets so far.
    void startWithSpoilt(const QString& file, int mostPlaces)
    {
        const QByteArray sound = contentOf(sourcePath("content" + file));
        // About one copy in six has its bytes spoilt. The others are spoilt as XML, in 1 to
        // mostPlaces places.
        const QByteArray spoilt =
            mutator.oneIn(6) ? mutator.spoilBytes(sound) : mutator.spoilXml(sound, 1 + mutator.below(mostPlaces));
        SCOPED_TRACE(spoilt.left(2000).toStdString());
        trace("serving " + file);
        abandon();
        // Without a stored copy the client has to ask for the language file, which the count of
        // requests below relies on.
        StorageFolder::remove("en.xml");
        web.answer(file, spoilt);
        // Requests of earlier starts must not count, or the check below could pass without this
        // file being fetched.
        web.forgetRequests();
        launch();
        await("the lobby or the sign", [] { return isStartUpOver() || showsSign(); });
        EXPECT_GT(web.count(file), 0);
        count(isStartUpOver() ? "starts to the lobby" : "starts to the sign");
        if (isStartUpOver())
            visitTable();
        // The sound file is back before the next start, so that a failure can be put down to one
        // file alone.
        web.restore(file);
    }

    void visitTable()
    {
        paint();
        refill();
        server.arrange({.size = 5, .seatedBots = 4});
        tapNamed("btnPlay");
        await("the finder", [] { return bool(findShown("playnow_btn")); });
        tapNamed("playnow_btn");
        advance(12'000);
        paint();
        findWayOut();
    }

    void show(const ClipClass& design)
    {
        const auto object = design.instantiate();
        stage()->addChild(object);
        if (const auto clip = object.as<MovieClip>())
            clip->gotoAndPlay(1 + mutator.below(clip->totalFrames()));
        advanceFrames();
        tap(stage()->screenRect().center());
        paint();
        stage()->removeChild(object);
    }
};

TEST_F(BadFile, SpoiltSettingsOrLanguagesGiveTheSignOrAGameThatCanBeLeft)
{
    startToLobby();
    for (int round = 0; round < Mutator::rounds(); ++round) {
        startWithSpoilt("/settings.xml", 8);
        startWithSpoilt("/locales.xml", 3);
        startWithSpoilt("/langs/en.xml", 300);
    }
    abandon();
}

TEST_F(BadFile, SettingsWithoutSeatsStillAllowAGame)
{
    // The replacement hits the opening and the closing tag alike, so the file stays well-formed
    // and merely lacks its seats.
    web.answer("/settings.xml", contentOf(sourcePath("content/settings.xml")).replace("seats>", "chairs>"));
    startToLobby();
    sitDownToPlay({.seatedBots = 1, .deals = {losingDeal()}});
    playTurn();
    quitTable();
    EXPECT_TRUE(takeError("The table has no seats"));
    acceptErrors();
}

/// Makes a small bundle of one class, with its drawings and the classes that it uses.
class Excerpt {
public:
    Excerpt(const QDomElement& bundle, const QString& name) : _bundle(bundle)
    {
        // This copy is shallow: the bundle element comes with its attributes but without its
        // children.
        _root = _document.appendChild(_document.importNode(bundle, false));
        addClass(name);
    }

    QByteArray bytes() const { return _document.toByteArray(-1); }

private:
    void addClass(const QString& name)
    {
        for (auto design = _bundle.firstChildElement(); !design.isNull(); design = design.nextSiblingElement()) {
            // The name enters the set before its uses are followed. A class that is used twice is
            // therefore copied once, and classes that use each other do not recurse for ever.
            if (design.attribute("name") == name && _names.insert(name).second)
                addWhatIsUsed(_root.appendChild(_document.importNode(design, true)).toElement());
        }
    }

    void addWhatIsUsed(QDomElement element)
    {
        if (element.hasAttribute("clip"))
            addClass(element.attribute("clip"));
        if (element.hasAttribute("drawing")) {
            // A drawing is referred to by its position in the bundle, so its copy needs a new
            // number. If the first one copied was number 17, it becomes 0 and the next one becomes
            // 1.
            _root.appendChild(_document.importNode(_drawings.at(element.attribute("drawing").toInt()), true));
            element.setAttribute("drawing", _drawingCount++);
        }
        for (auto child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            addWhatIsUsed(child);
    }

    QDomElement _bundle;
    // This is initialized from _bundle and so must stay declared after it.
    QDomNodeList _drawings = _bundle.elementsByTagName("drawing");
    QDomDocument _document;
    QDomNode _root;
    std::set<QString> _names;
    int _drawingCount = 0;
};

TEST_F(BadFile, ASpoiltBundleIsRefusedOrCanBeShown)
{
    constexpr int COPIES = 12;
    setScreenSize(960, 640);
    for (const char* file : {"Embedded", "mobile/Lobby", "mobile/Popups", "mobile/Gameplay"}) {
        QDomDocument whole;
        whole.setContent(contentOf(Application::folder() + "/assets/" + file + Bundle::EXTENSION));
        QStringList names;
        for (auto clip = whole.documentElement().firstChildElement("clip"); !clip.isNull();
             clip = clip.nextSiblingElement("clip"))
            names << clip.attribute("name");

        for (int copy = 0; copy < COPIES * Mutator::rounds(); ++copy) {
            const QString name = mutator.pick(names);
            const QByteArray sound = Excerpt(whole.documentElement(), name).bytes();
            // The unspoilt excerpt has to load, or a refusal further down would say nothing about
            // the spoiling.
            ASSERT_NO_THROW(make<Bundle>(sound)) << name;
            const QByteArray spoilt =
                mutator.oneIn(4) ? mutator.spoilBytes(sound) : mutator.spoilXml(sound, 1 + mutator.below(6));
            trace("showing " + name);
            Ref<ClipClass> design;
            // A refusal leaves design empty and is as good an outcome as a bundle that can be
            // shown.
            try {
                design = make<Bundle>(spoilt)->findClass(name);
            } catch (const Error&) {
            }
            count(design ? "bundles shown" : "bundles refused");
            if (design)
                show(*design);
        }
    }
}

} // namespace
} // namespace kardelo
