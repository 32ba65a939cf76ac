/*
 * Counts references and delays destruction: losing the last strong reference only queues an
 * object, and `collectReleased` deletes it later. Strong references keep the object; all holders,
 * including weak references and the object itself, keep the counts.
 */
#include "runtime/core/Object.h"

#include "runtime/core/Error.h"

#include <utility>
#include <vector>

namespace kardelo {

namespace {

int liveObjects = 0;

std::vector<detail::Lifetime*>& releasedObjects()
{
    // Never destroyed, since references may still be released while the program's statics go.
    static auto* queue = new std::vector<detail::Lifetime*>;
    return *queue;
}

} // namespace

void detail::retain(Lifetime* lifetime, bool strong) noexcept
{
    if (!lifetime)
        return;
    ++lifetime->holders;
    if (strong)
        ++lifetime->strong;
}

void detail::release(Lifetime* lifetime, bool strong) noexcept
{
    if (!lifetime)
        return;
    // An object not made by `make` keeps its initial strong count of one, so balanced references
    // never queue it. When queued, `holders` stays as it is: with one last `Ref` it remains 2, one
    // for the object and one for the queue.
    if (strong && --lifetime->strong == 0 && lifetime->object && !lifetime->queued) {
        // The queue takes over this reference's hold on the counts.
        lifetime->queued = true;
        releasedObjects().push_back(lifetime);
    } else if (--lifetime->holders == 0) {
        delete lifetime;
    }
}

void detail::throwMissing(const std::type_info& wanted)
{
    throw Error("Cannot use a missing " + nameOfType(wanted));
}

void detail::throwWrongClass(const std::type_info& wanted, const std::type_info& found)
{
    throw Error(QString("Expected %1 but found %2").arg(nameOfType(wanted), nameOfType(found)));
}

Object::Object() : _lifetime(new detail::Lifetime{this})
{
    ++liveObjects;
}

Object::~Object()
{
    --liveObjects;
    _lifetime->object = nullptr;
    detail::release(_lifetime, false);
}

QString Object::className() const
{
    return nameOfType(typeid(*this));
}

int Object::liveCount()
{
    return liveObjects;
}

void Object::collectReleased()
{
    // Destructors release further objects, hence the rounds.
    while (!releasedObjects().empty()) {
        // The batch is taken out first, since destructors may add to the queue during the loop.
        for (detail::Lifetime* lifetime : std::exchange(releasedObjects(), {})) {
            lifetime->queued = false;
            // A new strong reference may have revived the object since it was queued. Otherwise
            // the pointer is cleared before deletion, so references already read as empty while
            // destructors run.
            if (lifetime->strong == 0)
                delete std::exchange(lifetime->object, nullptr);
            detail::release(lifetime, false);
        }
    }
}

} // namespace kardelo
