/*
 * Looks linkage names up through a chain of domains, asking the parent first and then the own
 * bundles in the order they were added.
 */
#include "runtime/art/ClassDomain.h"

#include "runtime/core/Static.h"

namespace kardelo {

Ref<ClassDomain> ClassDomain::current()
{
    static Static<Ref<ClassDomain>> domain;
    if (!*domain)
        *domain = make<ClassDomain>();
    return *domain;
}

void ClassDomain::add(Ref<Bundle> bundle)
{
    _bundles.push_back(std::move(bundle));
}

void ClassDomain::remove(const Ref<Bundle>& bundle)
{
    // A bundle that was added twice loses both entries.
    std::erase(_bundles, bundle);
}

Ref<ClipClass> ClassDomain::findClass(const QString& linkageName) const
{
    Ref<ClipClass> found = _parent ? _parent->findClass(linkageName) : nullptr;
    // The search stops at the first hit, so a bundle added later cannot replace a name that is
    // already defined.
    for (auto bundle = _bundles.begin(); !found && bundle != _bundles.end(); ++bundle)
        found = (*bundle)->findClass(linkageName);
    return found;
}

QByteArray ClassDomain::findSound(const QString& linkageName) const
{
    QByteArray found = _parent ? _parent->findSound(linkageName) : QByteArray();
    // Empty bytes count as not found, so an empty sound does not hide a later one of the same
    // name.
    for (auto bundle = _bundles.begin(); found.isEmpty() && bundle != _bundles.end(); ++bundle)
        found = (*bundle)->sound(linkageName);
    return found;
}

} // namespace kardelo
