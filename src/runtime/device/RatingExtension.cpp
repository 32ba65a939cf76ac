#include "runtime/device/RatingExtension.h"

#include "runtime/device/BillingClient.h"
#include "runtime/device/Dialog.h"

namespace kardelo::device {

Value RatingExtension::call(const QString& function, const Value&)
{
    if (function != "showRateDialog")
        refuse(function);
    Dialog::open(
        {.service = storeName(),
         .title = inDeviceLanguage("Rate Kardelo", "कार्डेलो को रेटिंग दीजिए"),
         .message = inDeviceLanguage("Enjoying the game? Give it five stars!", "खेल पसंद आया? इसे पाँच स्टार दीजिए!"),
         .confirm = inDeviceLanguage("Rate", "रेटिंग दें"),
         .cancel = inDeviceLanguage("Later", "बाद में")},
        {});
    return {};
}

} // namespace kardelo::device
