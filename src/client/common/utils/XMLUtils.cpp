#include "client/common/utils/XMLUtils.h"

#include "client/common/utils/Guarded.h"
#include "client/common/utils/Utilities.h"

namespace kardelo {

namespace {

void storeChild(Value& parent, const QString& name, const Value& child)
{
    const QString id = child["id"].toString();
    if (id.isEmpty()) {
        parent.set(name, child);
        return;
    }
    if (!parent[name].toBool())
        parent.set(name, Value::map());
    parent[name].set(id, child);
}

} // namespace

Value XMLUtils::parseEntireXMLToObject(const Xml& xml)
{
    Value node = parseXMLAttributes(xml);
    guarded("XMLUtils.parseEntireXMLToObject", [&] {
        for (const Xml& child : xml.children())
            storeChild(node, child.name(), parseEntireXMLToObject(child));
    });
    return node;
}

Value XMLUtils::parseXMLAttributes(const Xml& xml, Value obj)
{
    if (obj.isNone())
        obj = Value::map();
    guarded("XMLUtils.parseXMLAttributes", [&] {
        for (const auto& [name, text] : xml.attributes())
            obj.set(name, text);
    });
    return obj;
}

Value XMLUtils::getParsedData(const Value& parsedXMLObject, const QStringList& args)
{
    return guarded("XMLUtils.getParsedData - Error " + args.join(','), [&] {
        if (parsedXMLObject.isNone())
            throw Error("There is no tree to search");
        Value node = parsedXMLObject;
        for (qsizetype depth = 0; depth < args.size() && !node.isNone(); ++depth) {
            node = node[args[depth]];
            if (node.isNone())
                Utilities::logError("XMLUtils.getParsedData, element \"" + args[depth] +
                                    "\" doesn't exist. Params :" + args.mid(depth).join(','));
        }
        return node;
    });
}

} // namespace kardelo
