#pragma once

#include "runtime/core/Value.h"

namespace kardelo {

class Xml;

/// A settings file as a tree of maps, completed as its own sections "defaults" and "json" describe.
class SettingsXML : public Object {
public:
    static constexpr auto ELEM_DEFAULTS = "defaults";
    static constexpr auto ELEM_JSON = "json";
    static constexpr auto FIELD_PATH = "path";
    static constexpr auto FIELD_ELEM_TYPE = "elem_type";
    static constexpr auto FIELD_ELEM_IS_SINGLE = "elem_is_single";
    static constexpr auto FIELD_JSON = "json_fields";
    static constexpr auto VALUE_ELEM_PARENT = "parent";
    static constexpr auto VALUE_ELEM_LEAF = "leaf";
    static constexpr auto VALUE_SINGLE = "1";
    static constexpr auto VALUE_NOT_SINGLE = "0";
    /// The keys that steer a descriptor, and so are no default values.
    static constexpr std::array SKIP_FIELDS{FIELD_PATH, FIELD_ELEM_TYPE, FIELD_ELEM_IS_SINGLE, FIELD_JSON};

    /// The tree's own node at a path of keys. A missing key is logged and gives none.
    Value getSettings(const QStringList& keys = {}) const;
    /// None until the file is loaded.
    const Value& getSettingsRoot() const { return _settings; }

protected:
    void load(const Xml& root);
    virtual void afterInitComplete() {}

private:
    using Treatment = void (*)(const Value& descriptor, Value object);

    void runPass(const QString& section, const QString& name, Treatment treat);

    Value _settings;
};

} // namespace kardelo
