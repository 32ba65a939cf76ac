/*
 * Keeps each item in a file of its own, encrypted with XChaCha20-Poly1305 under one key that all
 * items share. `setItem` seals the bytes and `item` opens them again, with the item's name as
 * authenticated extra data. The key is created by the first write; reading never creates one.
 */
#include "runtime/storage/EncryptedStore.h"

#include "runtime/core/Error.h"
#include "runtime/core/Log.h"
#include "runtime/storage/StorageFolder.h"

#include <sodium.h>

namespace kardelo {

namespace {

constexpr auto KEY_FILE = "store.key";
constexpr qsizetype KEY_SIZE = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr qsizetype NONCE_SIZE = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr qsizetype TAG_SIZE = crypto_aead_xchacha20poly1305_ietf_ABYTES;

QString fileOf(const QString& name)
{
    return name + ".item";
}

const unsigned char* in(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* out(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    randombytes_buf(bytes.data(), size);
    return bytes;
}

/// None when there is no sound key yet.
std::optional<QByteArray> storedKey()
{
    // Must run before other use of libsodium. Repeated calls are harmless: they return 1, and only
    // a negative result is a failure.
    if (sodium_init() < 0)
        throw Error("The encryption library cannot start");
    const auto key = StorageFolder::read(KEY_FILE);
    // A key of the wrong length counts as none, since libsodium would read `KEY_SIZE` bytes
    // regardless. The next write then replaces it.
    return key && key->size() == KEY_SIZE ? key : std::nullopt;
}

QByteArray keyForWriting()
{
    if (const auto key = storedKey())
        return *key;
    // Replacing a key that merely cannot be opened just now would lose every item for good.
    if (StorageFolder::exists(KEY_FILE) && !StorageFolder::read(KEY_FILE))
        throw Error("The key of the store cannot be read");
    const QByteArray key = randomBytes(KEY_SIZE);
    StorageFolder::write(KEY_FILE, key);
    return key;
}

// The name is authenticated along with the content, so that one item's file cannot pass for another's.
QByteArray seal(const QByteArray& name, const QByteArray& plain)
{
    // Comes first because it also initialises libsodium, which the random nonce below needs.
    const QByteArray key = keyForWriting();
    // A nonce must not repeat under the same key, so each write draws a new one. It is no secret
    // and is stored in front: 10 bytes of content make a file of 24 + 10 + 16 = 50.
    const QByteArray nonce = randomBytes(NONCE_SIZE);
    QByteArray cipher(plain.size() + TAG_SIZE, Qt::Uninitialized);
    crypto_aead_xchacha20poly1305_ietf_encrypt(out(cipher), nullptr, in(plain), plain.size(), in(name), name.size(),
                                               nullptr, in(nonce), in(key));
    return nonce + cipher;
}

std::optional<QByteArray> unseal(const QByteArray& name, const QByteArray& sealed)
{
    const auto key = storedKey();
    // Keeps the sizes below from going negative. Exactly nonce plus tag is valid and holds an
    // empty item.
    if (!key || sealed.size() < NONCE_SIZE + TAG_SIZE)
        return std::nullopt;
    const QByteArray cipher = sealed.sliced(NONCE_SIZE);
    QByteArray plain(cipher.size() - TAG_SIZE, Qt::Uninitialized);
    // Fails when the key, the name or any byte of the file differs from what was sealed. The nonce
    // is read from the start of `sealed`.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(out(plain), nullptr, nullptr, in(cipher), cipher.size(), in(name),
                                                   name.size(), in(sealed), in(*key)) != 0)
        return std::nullopt;
    return plain;
}

} // namespace

std::optional<QByteArray> EncryptedStore::item(const QString& name)
{
    const auto sealed = StorageFolder::read(fileOf(name));
    // An item that was never stored is normal and is not logged.
    if (!sealed)
        return std::nullopt;
    auto plain = unseal(name.toUtf8(), *sealed);
    // A missing key, a file that is too short and a failed check all end here.
    if (!plain)
        Log::error("The stored item " + name + " is damaged");
    return plain;
}

void EncryptedStore::setItem(const QString& name, const QByteArray& bytes)
{
    StorageFolder::write(fileOf(name), seal(name.toUtf8(), bytes));
}

void EncryptedStore::removeItem(const QString& name)
{
    StorageFolder::remove(fileOf(name));
}

} // namespace kardelo
