#include "client/Global.h"

#include "runtime/core/Static.h"

namespace kardelo {

Global& Global::get()
{
    static Static<Global> instance;
    return *instance;
}

} // namespace kardelo
