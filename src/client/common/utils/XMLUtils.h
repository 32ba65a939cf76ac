#pragma once

#include "runtime/core/Value.h"
#include "runtime/core/Xml.h"

namespace kardelo {

/// Turns XML into a tree of maps, and finds values in such a tree.
class XMLUtils {
public:
    /// Attributes become texts, and each child element a node under its name. A child with an `id` goes one level
    /// deeper, under that id. The text content of elements is not kept.
    static Value parseEntireXMLToObject(const Xml& xml);
    /// Writes the attributes into `obj`, or into a new map.
    static Value parseXMLAttributes(const Xml& xml, Value obj = {});
    /// Follows the keys from a node. A missing key is logged and gives none.
    static Value getParsedData(const Value& parsedXMLObject, const QStringList& args);
};

} // namespace kardelo
