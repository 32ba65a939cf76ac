/*
 * Checks the storage on real files in the test's temporary folder: names stay inside it, items are
 * encrypted, and damaged data reads as absent with an error logged. The damage is done through
 * `StorageFolder`, beneath the classes that have to notice it.
 */
#include "runtime/storage/EncryptedStore.h"
#include "runtime/storage/LocalObject.h"
#include "runtime/storage/StorageFolder.h"
#include "support/RuntimeTest.h"

#include <QDir>

namespace kardelo {
namespace {

using Storage = RuntimeTest;

TEST_F(Storage, NoNameLeavesTheFolder)
{
    // "a/b" and "a%2Fb" would share a file if only the slash were escaped, and 500 letters are
    // more than common file systems allow in a name.
    const QStringList names = {"../up", "..", ".", "", "/etc/x", "a/b", "a%2Fb", QString(500, 'n')};
    // Everything is written before anything is read, so two names sharing a file would show up as
    // a wrong text.
    for (const QString& name : names)
        StorageFolder::writeText(name, "रमी" + name);
    for (const QString& name : names)
        EXPECT_EQ(StorageFolder::readText(name), "रमी" + name);

    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    EXPECT_EQ(QDir(temporaryPath()).entryList(everything), QStringList{"storage"});
    EXPECT_EQ(QDir(temporaryPath("storage")).entryList(QDir::Files).size(), names.size());
}

TEST_F(Storage, ItemsAreSecretAndTheKeyIsTheOwnersAlone)
{
    EXPECT_FALSE(EncryptedStore::item("profile"));
    EncryptedStore::setItem("profile", "very secret");
    EXPECT_EQ(EncryptedStore::item("profile"), "very secret");
    EXPECT_FALSE(StorageFolder::read("profile.item")->contains("secret"));
    EXPECT_FALSE(QFile::permissions(StorageFolder::pathOf("store.key")) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Storage, WhatIsDamagedReadsAsAbsentAndIsLogged)
{
    EncryptedStore::setItem("a", "first");
    EncryptedStore::setItem("b", "second");
    const QByteArray sealed = *StorageFolder::read("a.item");
    QByteArray flipped = sealed;
    flipped.back() = char(flipped.back() ^ 1);

    // The third case is an intact item under the wrong name, so an item must be tied to the name
    // it was stored under.
    for (const QByteArray& bytes : {flipped, sealed.left(10), *StorageFolder::read("b.item")}) {
        StorageFolder::write("a.item", bytes);
        EXPECT_FALSE(EncryptedStore::item("a"));
        EXPECT_TRUE(takeError("damaged"));
    }

    LocalObject("user").setValue("str", "1:x");
    EXPECT_EQ(LocalObject("user").value("str").toString(), "1:x");
    StorageFolder::writeText("user.object", "{\"str");
    EXPECT_TRUE(LocalObject("user").value("str").isNone());
    EXPECT_TRUE(takeError("damaged"));
}

TEST_F(Storage, ReadingNeverReplacesTheKey)
{
    EncryptedStore::setItem("a", "first");
    const QString key = StorageFolder::pathOf("store.key");
    ASSERT_TRUE(QFile::rename(key, key + ".away"));
    EXPECT_FALSE(EncryptedStore::item("a"));
    EXPECT_TRUE(takeError("damaged"));

    // `QFile::rename` doesn't overwrite, so this would also fail if the reading above had made a
    // new key.
    ASSERT_TRUE(QFile::rename(key + ".away", key));
    EXPECT_EQ(EncryptedStore::item("a"), "first");
}

} // namespace
} // namespace kardelo
