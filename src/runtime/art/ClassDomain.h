#pragma once

#include "runtime/art/Bundle.h"

#include <vector>

namespace kardelo {

/// A space of linkage names that bundles are loaded into. The parent's definitions win, then the earliest bundle's.
class ClassDomain : public Object {
public:
    /// Without a parent, the domain stands apart from the application's.
    explicit ClassDomain(Ref<ClassDomain> parent = nullptr) : _parent(std::move(parent)) {}

    /// The application's own domain.
    static Ref<ClassDomain> current();

    void add(Ref<Bundle> bundle);
    /// Clips that were made from the bundle live on.
    void remove(const Ref<Bundle>& bundle);

    /// Empty when nothing of that name is defined.
    Ref<ClipClass> findClass(const QString& linkageName) const;
    QByteArray findSound(const QString& linkageName) const;

private:
    Ref<ClassDomain> _parent;
    std::vector<Ref<Bundle>> _bundles;
};

} // namespace kardelo
