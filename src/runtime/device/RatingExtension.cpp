#include "runtime/device/RatingExtension.h"

#include "runtime/device/Dialog.h"

namespace kardelo::device {

Value RatingExtension::call(const QString& function, const Value&)
{
    if (function != "showRateDialog")
        refuse(function);
    Dialog::open({.service = "Test store",
                  .title = "Rate Kardelo · रेटिंग दीजिए",
                  .message = "Enjoying the game? Give it five stars!\nखेल पसंद आया? इसे पाँच स्टार दीजिए!",
                  .confirm = "Rate · रेटिंग दें",
                  .cancel = "Later · बाद में"},
                 {});
    return {};
}

} // namespace kardelo::device
