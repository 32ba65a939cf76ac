#pragma once

#include "runtime/core/Value.h"

namespace kardelo {

class GamePlayer;
class GameSettingsXMLBase;
class SocialNetworkConnector;
class Stage;
class ViewPort;

/// The framework's global record, filled in the course of the start-up.
struct OrvaneGlobal {
    /// The framework's nominal stage. It is neither the screen nor the design size.
    static constexpr int STAGE_WIDTH = 800;
    static constexpr int STAGE_HEIGHT = 1000;
    static constexpr auto FONT_DEFAULT = "Tahoma";

    static OrvaneGlobal& get();

    /// Starts the resource cache, the tooltip, the tweens and the popup queue, which join the tick in this order.
    static void initControllers();

    WeakRef<Stage> stage;
    Ref<ViewPort> viewPort;
    Ref<SocialNetworkConnector> socialNetworkConnector;
    Ref<GameSettingsXMLBase> gameSettings;
    Ref<GamePlayer> player;
    QString version = "1.0.0";
    /// False only inside a web page, so an installed application always has it on.
    bool isDebugMode = true;
    /// The start-up values: a map.
    Value flashVars = Value::map();
};

} // namespace kardelo
