#pragma once

#include "client/common/classes/SettingsXML.h"

namespace kardelo {

/// The sections of the settings file that every game has. What is missing is logged and gives none.
class GameSettingsXMLBase : public SettingsXML {
public:
    /// The game's own store; empty until that is made.
    static Ref<GameSettingsXMLBase> getInstance();

    /// Loads the file from its root element. Later calls do nothing.
    void initialize(const Xml& root);

    Value getAssetById(const QString& id) const { return getSettings({"assets", "asset", id}); }
    Value getLevel(unsigned level) const { return getSettings({"levels", "level", QString::number(level)}); }
    Value getLevels() const { return getSettings({"levels", "level"}); }
    Value getItemById(const QString& id) const { return getSettings({"items", "item", id}); }
    Value getItems() const { return getSettings({"items", "item"}); }
    /// A new map of the items of one type, by id.
    Value getItemByType(const QString& typeId) const;
    Value getViralById(const QString& id) const { return getSettings({"virality", "viral", id}); }
    /// A text, or none.
    Value getMasterInfo(const QString& key) const;
    /// 0 when the key is missing, and NaN when its text is no number.
    double getAppDataNumber(const QString& key) const { return getSettings({"masterinfo", key}).toNumber(); }

    QString getBaseUrl() const;
    QString getAbsUrl(const QString& relativeUrl) const { return getBaseUrl() + relativeUrl; }

protected:
    GameSettingsXMLBase();

private:
    bool _initialized = false;
};

} // namespace kardelo
