#include "client/common/OrvaneGlobal.h"

#include "runtime/core/Static.h"

namespace kardelo {

OrvaneGlobal& OrvaneGlobal::get()
{
    static Static<OrvaneGlobal> record;
    return *record;
}

} // namespace kardelo
