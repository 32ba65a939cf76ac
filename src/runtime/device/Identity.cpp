#include "runtime/device/Identity.h"

#include "runtime/core/Configuration.h"
#include "runtime/device/TrackingTags.h"
#include "runtime/storage/EncryptedStore.h"

namespace kardelo::device {

QString deviceId()
{
    constexpr auto ITEM = "DeviceId";
    if (const auto stored = EncryptedStore::item(ITEM))
        return QString::fromLatin1(*stored);
    const QString id = randomHex(16);
    EncryptedStore::setItem(ITEM, id.toLatin1());
    return id;
}

Value AccountExtension::call(const QString& function, const Value&)
{
    if (function == "init")
        return {};
    if (function != "showDeviceMailID")
        refuse(function);

    const QString account = Configuration::text("device/account");
    if (account.isEmpty())
        return {};
    return account == "own" ? deviceId() + "@device.invalid" : account;
}

} // namespace kardelo::device
