#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Static.h"
#include "runtime/core/Value.h"

#include <QHash>

namespace kardelo {

class ClipClass;
class Event;
class ResourceRequest;

/// Serves downloaded assets, by their id in the settings or by address, and keeps those that it is asked to store.
///
/// What is stored is served inside the call, anything else later. On a failure only the failure listener is called.
class ResourceManager : public Object, public Singleton<ResourceManager> {
public:
    /// The key under which a symbol's class is added to the caller's data.
    static constexpr auto FIELD_CLASS_DIFINITION = "classDefinition";
    enum Type : unsigned { TYPE_MOVIECLIP, TYPE_SOUND, TYPE_IMAGE };

    /// Is given the asset (a display object or a `LoadedSound`) and the caller's data.
    using Listener = Callback<const Ref<Object>&, const Value&>;
    /// Is told why, unless the request had joined another's download.
    using FailListener = Callback<const QString&>;

    explicit ResourceManager(Token) {}

    void initialize();

    /// The type of the asset's record decides what is loaded.
    void getAssetById(const QString& id, const Listener& callback, const Value& data = {}, bool store = false,
                      bool handleClassNameClash = false);
    /// Every caller gets the very same bitmap once it is stored.
    void getImage(const QString& url, const Listener& callback, const Value& data = {}, bool store = false,
                  const FailListener& failListener = {});
    /// A new instance of a class in a movie. `handleClassNameClash` keeps the movie's classes apart from other movies'.
    void getSymbol(const QString& url, const QString& className, const Listener& callback, Type type,
                   const Value& data = {}, bool store = false, const FailListener& failListener = {},
                   bool handleClassNameClash = false);
    void getMovieClip(const QString& url, const QString& className, const Listener& callback, const Value& data = {},
                      bool store = false, const FailListener& failListener = {}, bool handleClassNameClash = false);
    /// A whole movie.
    void getSwf(const QString& url, const Listener& callback, const Value& data = {},
                const FailListener& failListener = {});
    void getNonAssetDataFile(const QString& url, const Callback<const QString&>& callback,
                             const Callback<double>& progressCallback = {});

    /// A stored class, or empty.
    Ref<ClipClass> getClassDefinition(const QString& className) const { return _classPool.value(className); }
    void clearClassPool() { _classPool.clear(); }
    void clearResourcePool() { _resourcePool.clear(); }

private:
    void start(const Ref<ResourceRequest>& request, bool store);
    void storeResult(const Event& event);

    QHash<QString, Ref<ClipClass>> _classPool;
    QHash<QString, Ref<Object>> _resourcePool;
};

} // namespace kardelo
