#include "runtime/device/Extensions.h"

#include "runtime/core/Configuration.h"
#include "runtime/device/BannerExtension.h"
#include "runtime/device/Identity.h"
#include "runtime/device/RatingExtension.h"

namespace kardelo::device {

namespace {

template<class T>
Ref<ExtensionContext> open()
{
    return make<T>();
}

constexpr struct {
    const char* id;
    /// How "device/extensions" lists it.
    const char* name;
    Ref<ExtensionContext> (*open)();
} EXTENSIONS[] = {
    {ExtensionContext::ACCOUNT, "account", open<AccountExtension>},
    {ExtensionContext::BANNERS, "inmobi", open<BannerExtension>},
    {ExtensionContext::RATING, "rating", open<RatingExtension>},
};

} // namespace

bool hasExtension(const QString& name)
{
    return Configuration::list("device/extensions").contains(name);
}

Ref<ExtensionContext> ExtensionContext::create(const QString& id)
{
    for (const auto& extension : EXTENSIONS) {
        if (id == extension.id && hasExtension(extension.name))
            return extension.open();
    }
    throw Error("native extension is not supported on this platform.");
}

void ExtensionContext::refuse(const QString& function) const
{
    throw Error(className() + " has no function " + function);
}

} // namespace kardelo::device
