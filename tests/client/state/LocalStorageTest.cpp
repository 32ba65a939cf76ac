/*
 * Checks what the client keeps on a device between runs. The settings, the profile and the last
 * login go to the encrypted store, while the mute flag and UDID live in a record per user that
 * must be opened with initialize() after signing in. startApplication() stands for a restart: what
 * can be read after it has come from the disk.
 */
#include "client/rummy/classes/LocalStorage.h"
#include "client/state/StateTest.h"
#include "runtime/storage/EncryptedStore.h"

#include <QDirIterator>
#include <QFile>

namespace kardelo {

class LocalStorageTest : public StateTest {
public:
    LocalStorageTest() { startApplication(); }

    /// A new run on the same device.
    void startApplication()
    {
        resetStatics();
        Configuration::set("device/storage", temporaryPath("phone/app/storage"));
    }

    // Fetched anew at each use, because a reference kept across a restart would still point to the
    // old instance.
    static Ref<LocalStorage> storage() { return LocalStorage::getInstance(); }
};

TEST_F(LocalStorageTest, TheFirstReadStoresTheDefaults)
{
    const LocalUserProfile fresh{"", 0, false, 0, 0, {0, 2}};
    EXPECT_EQ(storage()->localuserprofile(), fresh);
    EXPECT_EQ(storage()->usersettings(), (UserSettings{true, true}));
    EXPECT_EQ(storage()->sLoggedIn(), 0);

    EXPECT_TRUE(EncryptedStore::item("RummyUserData"));
    EXPECT_TRUE(EncryptedStore::item("RummyUserSettings"));
    // Reading the login gives 0 but stores nothing, unlike the two records above.
    EXPECT_FALSE(EncryptedStore::item("LoggedInAs"));
}

TEST_F(LocalStorageTest, RecordsOutliveTheRun)
{
    const LocalUserProfile profile{"आशा\"@example", 201, true, 1.5, 1, {2, 1}};
    storage()->setLocaluserprofile(profile);
    storage()->setUsersettings({._isMute = false});
    storage()->setSLoggedIn(100);

    startApplication();
    EXPECT_EQ(storage()->localuserprofile(), profile);
    EXPECT_EQ(storage()->usersettings(), (UserSettings{false, true}));
    EXPECT_EQ(storage()->sLoggedIn(), 100);
    // The number is stored as a big-endian double: 100 is 0x4059000000000000.
    EXPECT_EQ(EncryptedStore::item("LoggedInAs"), QByteArray::fromHex("4059000000000000"));
}

TEST_F(LocalStorageTest, EachUserHasARecordOnceItIsOpened)
{
    signIn("7");
    // No record is open yet, so this value is lost.
    storage()->setUDID("too early");
    storage()->initialize();
    EXPECT_EQ(storage()->UDID(), "");
    storage()->setUDID("phone");
    storage()->setMute(true);

    startApplication();
    signIn("8");
    storage()->initialize();
    signIn("7");
    storage()->initialize();
    // User 8 was opened first in this run, and opening user 7 afterwards doesn't bring in the
    // stored flag. It shows up after the next restart.
    EXPECT_FALSE(storage()->mute());

    startApplication();
    signIn("7");
    storage()->initialize();
    EXPECT_TRUE(storage()->mute());
    // The record joins the mute flag and the UDID with a colon.
    EXPECT_EQ(LocalObject("kardelo7").value("str").toString(), "1:phone");
}

TEST_F(LocalStorageTest, AnIdCannotLeadOutOfTheStorageFolder)
{
    signIn("/../../escaped");
    storage()->initialize();

    QStringList folders;
    for (QDirIterator file(temporaryPath("phone"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         file.hasNext();)
        folders.append(file.nextFileInfo().path());
    // One entry means exactly one file in the whole tree, and it lies in the storage folder.
    EXPECT_EQ(folders, QStringList{temporaryPath("phone/app/storage")});
}

TEST_F(LocalStorageTest, OnlyTheEncryptedStoreReportsThatItCannotWrite)
{
    // A plain file takes the place of the parent folder, so the storage folder can't be created.
    QFile inTheWay(temporaryPath("phone"));
    ASSERT_TRUE(inTheWay.open(QFile::WriteOnly));
    signIn("7");

    EXPECT_THROW(storage()->setUsersettings({}), Error);
    EXPECT_NO_THROW(storage()->initialize());
    EXPECT_NO_THROW(storage()->setMute(true));
}

} // namespace kardelo
