/*
 * Provides the common ground for tests that begin before a login is chosen. It launches up to the
 * choice, imitates a bundle that fails to load, and reads back the language, the stored profile
 * and the files written on the device. Button names are shared constants, so tests tap and look
 * for the same objects.
 */
#pragma once

#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/classes/LocalStorage.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/managers/LocaleVO.h"
#include "support/Journey.h"

#include <QDirIterator>

namespace kardelo {

inline constexpr auto GUEST_BUTTON = "log_in_as_guest_btn";
inline constexpr auto SOCIAL_BUTTON = "login_with_facebook_btn";
inline constexpr auto SIGN = "noConnectionMc";

/// A journey that may begin before the login, and can look at what the device has stored.
class StartUp : public Journey {
public:
    // The assertion inside ends just this helper, not the calling test, which goes on with its
    // next statement. A device that has stored a login may pass the choice and fail here.
    void startToChoice(const Setup& setup)
    {
        launch(setup);
        ASSERT_TRUE(advanceUntil([] { return bool(findShown(GUEST_BUTTON)); }));
    }

    static void failToLoad(const QString& bundle)
    {
        const auto assets = RummyAssetManager::getInstance();
        // The bundle is unloaded before the event goes out, so a listener that looks for it finds
        // it missing, as after a real failure.
        assets->unloadAsset(bundle);
        assets->dispatchEvent(AssetManagerEvent(AssetManagerEvent::ASSET_FAILED, {.assetFileName = bundle}));
    }

    static QString language() { return LocaleManager::getInstance()->currentLanguage()->langCode(); }
    static LocalUserProfile storedProfile() { return LocalStorage::getInstance()->localuserprofile(); }

    static QStringList names(const std::vector<FriendInfo>& friends)
    {
        QStringList result;
        for (const FriendInfo& person : friends)
            result.append(person.FacebookName);
        return result;
    }

    /// Every file that the test has written, by its path inside the test's folder.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> result;
        for (QDirIterator next(temporaryPath(), QDir::Files, QDirIterator::Subdirectories); next.hasNext();) {
            QFile file(next.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            // Keys look like "storage/en.xml", which lets tests check where a file lies as well as
            // what it holds.
            result[QDir(temporaryPath()).relativeFilePath(file.fileName())] = file.readAll();
        }
        return result;
    }
};

} // namespace kardelo
