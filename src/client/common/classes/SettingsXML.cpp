#include "client/common/classes/SettingsXML.h"

#include "client/common/utils/Guarded.h"
#include "client/common/utils/Utilities.h"
#include "client/common/utils/XMLUtils.h"

#include <algorithm>

namespace kardelo {

namespace {

/// The target itself, or each of its members when the descriptor calls it a collection.
Value::List objectsOf(const Value& descriptor, const Value& target)
{
    const bool isCollection = descriptor[SettingsXML::FIELD_ELEM_IS_SINGLE] == SettingsXML::VALUE_NOT_SINGLE;
    return isCollection ? Utilities::toArray(target) : Value::List{target};
}

bool isInnerDescriptor(const Value& descriptor, const Value& member)
{
    return descriptor[SettingsXML::FIELD_ELEM_TYPE] == SettingsXML::VALUE_ELEM_PARENT &&
           member.contains(SettingsXML::FIELD_ELEM_TYPE);
}

void applyDefault(const Value& descriptor, Value object)
{
    guarded("SettingsXML.applyDefault.copy", [&] {
        for (const QString& key : descriptor.keys()) {
            if (std::ranges::any_of(SettingsXML::SKIP_FIELDS, [&](const char* skipped) { return key == skipped; }))
                continue;
            const Value fallback = descriptor[key];
            if (object[key].isNone()) {
                object.set(key, fallback);
            } else if (isInnerDescriptor(descriptor, fallback)) {
                for (const Value& inner : objectsOf(fallback, object[key]))
                    applyDefault(fallback, inner);
            }
        }
    });
}

void applyJson(const Value& descriptor, Value object)
{
    // Defaults share their nodes, so a field may have been decoded by way of another object already.
    for (const QString& field : descriptor[SettingsXML::FIELD_JSON].toString().split(',')) {
        if (object[field].isText())
            object.set(field, Utilities::jsonObject(object[field].toString()));
    }
    for (const QString& key : descriptor.keys()) {
        if (!isInnerDescriptor(descriptor, descriptor[key]))
            continue;
        for (const Value& inner : objectsOf(descriptor[key], object[key]))
            applyJson(descriptor[key], inner);
    }
}

/// None, after a log line, when the descriptor's path leads nowhere.
Value targetOf(const Value& descriptor, Value node, const QString& passName)
{
    const Value path = descriptor[SettingsXML::FIELD_PATH];
    if (!path.isText())
        throw Error("A descriptor has no path");
    for (const QString& key : path.toString().split(',')) {
        node = node[key];
        if (!node.toBool()) {
            Utilities::logError("GameSettingsBase." + passName + ", element \"" + key + "\" doesn't exist.");
            return {};
        }
    }
    return node;
}

} // namespace

Value SettingsXML::getSettings(const QStringList& keys) const
{
    return guarded("GameSettingsBase.getGameSettings", [&] { return XMLUtils::getParsedData(_settings, keys); });
}

void SettingsXML::load(const Xml& root)
{
    _settings = XMLUtils::parseEntireXMLToObject(root);
    runPass(ELEM_DEFAULTS, "applyDefaults", applyDefault);
    runPass(ELEM_JSON, "applyJsons", applyJson);
    _settings.remove(ELEM_DEFAULTS);
    _settings.remove(ELEM_JSON);
    afterInitComplete();
}

void SettingsXML::runPass(const QString& section, const QString& name, Treatment treat)
{
    guarded("SettingsXML." + name, [&] {
        for (const Value& descriptor : Utilities::toArray(_settings[section])) {
            const Value target = targetOf(descriptor, _settings, name);
            if (target.isNone())
                return;
            for (const Value& object : objectsOf(descriptor, target))
                treat(descriptor, object);
        }
    });
}

} // namespace kardelo
