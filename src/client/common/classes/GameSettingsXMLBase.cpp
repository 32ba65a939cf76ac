#include "client/common/classes/GameSettingsXMLBase.h"

#include "client/common/OrvaneGlobal.h"
#include "client/common/utils/Utilities.h"
#include "runtime/core/Static.h"

namespace kardelo {

namespace {

Static<WeakRef<GameSettingsXMLBase>> gameStore;

} // namespace

GameSettingsXMLBase::GameSettingsXMLBase()
{
    *gameStore = this;
}

Ref<GameSettingsXMLBase> GameSettingsXMLBase::getInstance()
{
    return *gameStore;
}

void GameSettingsXMLBase::initialize(const Xml& root)
{
    if (!std::exchange(_initialized, true))
        load(root);
}

Value GameSettingsXMLBase::getItemByType(const QString& typeId) const
{
    Value items = Value::map();
    for (const Value& item : Utilities::toArray(getItems())) {
        if (item["type_id"] == typeId)
            items.set(item["id"].toString(), item);
    }
    return items;
}

Value GameSettingsXMLBase::getMasterInfo(const QString& key) const
{
    const Value info = getSettings({"masterinfo", key});
    return info.isText() ? info : Value();
}

QString GameSettingsXMLBase::getBaseUrl() const
{
    return OrvaneGlobal::get().flashVars["baseUrl"].toString();
}

} // namespace kardelo
