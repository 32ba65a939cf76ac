#include "client/Global.h"

#include "client/common/OrvaneGlobal.h"
#include "client/rummy/player/Player.h"
#include "runtime/core/Static.h"

namespace kardelo {

Global& Global::get()
{
    static Static<Global> instance;
    return *instance;
}

Ref<Player> Global::player()
{
    return OrvaneGlobal::get().player.as<Player>();
}

} // namespace kardelo
