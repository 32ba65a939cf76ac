#pragma once

#include "client/common/OrvaneGlobal.h"
#include "client/rummy/player/Player.h"
#include "runtime/core/Configuration.h"
#include "support/RuntimeTest.h"

namespace kardelo {

/// An application whose start-up values have arrived, and in which a test can sign somebody in.
class StateTest : public RuntimeTest {
public:
    StateTest()
    {
        Configuration::set("hosts/graph", "https://graph.example/");
        OrvaneGlobal::get().flashVars.set("baseUrl", "https://files.example/");
    }

    static Ref<Player> signIn(const QString& id, const QString& gender = "male")
    {
        const auto player = make<Player>(id, "Asha", gender);
        OrvaneGlobal::get().player = player;
        return player;
    }
};

} // namespace kardelo
