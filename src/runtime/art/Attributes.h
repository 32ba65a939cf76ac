#pragma once

#include "runtime/art/BundleFormat.h"
#include "runtime/core/Error.h"
#include "runtime/core/Xml.h"

#include <cmath>
#include <initializer_list>

/// Checked reading of the attributes in a bundle, which may have come from anywhere. Each throws on a bad value.
namespace kardelo::attributes {

[[noreturn]] inline void refuse(const Xml& xml, const QString& name)
{
    throw Error(QString("<%1> has a bad \"%2\"").arg(xml.name(), name));
}

inline double number(const Xml& xml, const QString& name, double fallback = 0, double lowest = -LARGEST_NUMBER,
                     double highest = LARGEST_NUMBER)
{
    bool isNumber = true;
    const double value = xml.hasAttribute(name) ? xml.attribute(name).toDouble(&isNumber) : fallback;
    if (!isNumber || !(value >= lowest && value <= highest))
        refuse(xml, name);
    return value;
}

inline bool flag(const Xml& xml, const QString& name, bool fallback = false)
{
    const QString value = xml.attribute(name);
    return value.isEmpty() ? fallback : value == "true" || value == "1";
}

/// 0xAARRGGBB.
inline quint32 argb(const Xml& xml, const QString& name)
{
    bool isNumber = false;
    const quint32 value = xml.attribute(name, "#ff000000").mid(1).toUInt(&isNumber, 16);
    if (!isNumber)
        refuse(xml, name);
    return value;
}

/// One of a list of named values; the first when the attribute is absent.
template<class T>
T choice(const Xml& xml, const QString& name, std::initializer_list<std::pair<const char*, T>> choices)
{
    for (const auto& [word, value] : choices) {
        if (xml.attribute(name, word) == word)
            return value;
    }
    refuse(xml, name);
}

} // namespace kardelo::attributes
