/*
 * Keeps a map of values in memory and mirrors it to one JSON file, which is read once on
 * construction and rewritten whole on each change.
 */
#include "runtime/storage/LocalObject.h"

#include "runtime/core/Json.h"
#include "runtime/core/Log.h"
#include "runtime/storage/StorageFolder.h"

namespace kardelo {

LocalObject::LocalObject(const QString& name) : _file(name + ".object")
{
    try {
        const Value stored = Json::parse(StorageFolder::readText(_file).value_or("{}"));
        if (!stored.isMap())
            throw Error("It holds no keys");
        // Reached only with a map, so after a failure the empty map of the member initialiser
        // stays.
        _data = stored;
    } catch (const Error& error) {
        Log::error(QString("The local object %1 is damaged: %2").arg(name, error.message()));
    }
}

void LocalObject::setValue(const QString& key, Value value)
{
    _data.set(key, std::move(value));
    StorageFolder::writeText(_file, Json::write(_data));
}

} // namespace kardelo
