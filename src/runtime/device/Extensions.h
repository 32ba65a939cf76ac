#pragma once

#include "runtime/core/Value.h"

namespace kardelo::device {

/// Whether the setting "device/extensions" lists that name.
bool hasExtension(const QString& name);

/// A connection to one of the application's own native extensions, whose functions are called by name.
class ExtensionContext : public Object {
public:
    static constexpr auto ACCOUNT = "vov.example.androiddevicedata";
    static constexpr auto BANNERS = "dod.adiruderazo.redera";
    static constexpr auto RATING = "rev.iveruzazeze.dodizuvoz";

    /// Throws when the device has no extension of that id.
    static Ref<ExtensionContext> create(const QString& id);

    /// Throws when the extension has no such function.
    virtual Value call(const QString& function, const Value& argument = {}) = 0;

protected:
    [[noreturn]] void refuse(const QString& function) const;
};

} // namespace kardelo::device
