#include "runtime/device/BillingClient.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Configuration.h"
#include "runtime/device/Dialog.h"
#include "runtime/device/Extensions.h"

namespace kardelo::device {

namespace {

/// A store that takes no money. The settings say what it reports, so that every outcome can be tried.
class TestStore : public BillingClient {
public:
    void startBillingService(const QString& publicKey) override
    {
        if (publicKey.isEmpty())
            reportLater({BillingReport::SERVICE_NOT_SUPPORTED});
        else
            reportLater(Configuration::list("store/onStart"));
    }

    void purchaseItem(const QString& productId) override
    {
        if (!_isReady)
            return reportLater({BillingReport::PURCHASE_FAILED}, productId);
        Dialog::open({.service = storeName(),
                      .title = inDeviceLanguage("Test purchase", "टेस्ट ख़रीद"),
                      .message = inDeviceLanguage("This is only a test. No money is charged.",
                                                  "यह सिर्फ़ टेस्ट है। कोई पैसा नहीं कटेगा।"),
                      .confirm = inDeviceLanguage("Buy", "ख़रीदें")},
                     {this, [this, productId](bool confirmed) {
                          reportLater(confirmed ? Configuration::list("store/onPurchase")
                                                : QStringList{BillingReport::USER_CANCELLED},
                                      productId);
                      }});
    }

private:
    void reportLater(const QStringList& types, const QString& productId = {})
    {
        for (const QString& type : types)
            callLater({this, [this, type, productId] { report(type, productId); }});
    }

    void report(const QString& type, const QString& productId)
    {
        _isReady |= type == BillingReport::SERVICE_READY;
        BillingReport outcome(type);
        outcome.productId = productId;
        if (type == BillingReport::PURCHASE_FAILED || type == BillingReport::RESTORE_FAILED)
            outcome.reason = _isReady ? "The test store is set to refuse" : "The billing service is not ready";
        dispatchEvent(outcome);
    }

    bool _isReady = false;
};

} // namespace

QString storeName()
{
    return inDeviceLanguage("Test store", "टेस्ट स्टोर");
}

bool BillingClient::isSupported()
{
    return hasExtension("billing");
}

Ref<BillingClient> BillingClient::create()
{
    return make<TestStore>();
}

} // namespace kardelo::device
