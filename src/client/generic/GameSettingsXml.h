#pragma once

#include "client/common/classes/GameSettingsXMLBase.h"
#include "runtime/core/Static.h"

namespace kardelo {

/// The client's settings store, which adds the table layouts.
class GameSettingsXml : public GameSettingsXMLBase, public Singleton<GameSettingsXml> {
public:
    explicit GameSettingsXml(Token) {}

    using Singleton::getInstance;

    Value getTables() const { return getSettings({"tables", "table"}); }
    Value getTableById(const QString& id) const { return getSettings({"tables", "table", id}); }
};

} // namespace kardelo
