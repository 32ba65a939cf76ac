/*
 * Changes messages, raw bytes and XML at random places. For a message, spoilKey picks an entry and
 * spoilValue replaces its value, and both descend through nested objects and arrays until a plain
 * value is hit. Every choice draws from one generator, seeded by the test's name and a setting, so
 * a run can be repeated only if the calls come in the same order.
 */
#include "faults/Mutator.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <cmath>

namespace kardelo {

using room::TypedArray;
using room::TypedObject;
using room::TypedValue;

namespace {

/// Small ones are seats, suits, ranks and kinds that exist or just do not.
constexpr int ODD_INTS[] = {INT32_MIN, -1000, -2, -1, 0, 1, 2, 4, 5, 13, 14, 101, 1'000'000, INT32_MAX - 1, INT32_MAX};
constexpr qint64 ODD_LONGS[] = {INT64_MIN, INT32_MIN, -1, 0, INT32_MAX, INT64_MAX};
// The finite ones all fit a float, whose limit is about 3.4e38, so they stay finite when
// spoilValue narrows them.
constexpr double ODD_REALS[] = {-INFINITY, -3e38, -1, 0, 1e-30, 4e9, 9e15, 3e38, INFINITY, NAN};
constexpr const char* ODD_NUMERALS[] = {"",     "0",     "-1",  "2",    "99999", "2147483647", "-2147483648", "1e9",
                                        "1e-9", "1e300", "nan", "-inf", "0,0",   "1e18,-1e18", "nan,nan",     ","};
constexpr const char* ODD_TEXTS[] = {
    "",  " ",     "null",    "-1", "../../x", "{0}{1}{9}%1%2%n", "<b>&\"'", "\n\n\t", "रम्मी\u200d\u202e🂡",
    "%", "x?y#z", "file:///"};
constexpr int LONG_TEXT = 2000;
constexpr int LONG_ARRAY = 20;

int setting(const char* name)
{
    // Unset gives 1, but a text that is not an integer gives 0.
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : 1;
}

std::mt19937 seededGenerator()
{
    // There is a current test only while one runs, so a Mutator has to be created within a test or
    // its fixture.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string text = test->name() + std::to_string(setting("KARDELO_FAULT_SEED"));
    std::seed_seq seed(text.begin(), text.end());
    return std::mt19937(seed);
}

void collectChildren(const QDomElement& parent, std::vector<QDomElement>& elements)
{
    // Lists each element before its own children. The parent is left out, so the root of a
    // document is never picked.
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        elements.push_back(child);
        collectChildren(child, elements);
    }
}

/// In an order that is the same in every run.
QStringList attributeNames(const QDomElement& element)
{
    QStringList names;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int index = 0; index < attributes.size(); ++index)
        names << attributes.item(index).nodeName();
    names.sort();
    return names;
}

} // namespace

Mutator::Mutator() : _random(seededGenerator()) {}

int Mutator::rounds()
{
    return setting("KARDELO_FAULT_ROUNDS");
}

TypedObject Mutator::spoil(TypedObject object)
{
    // Later places may hit the same key again. Once the last key is removed, the rest change
    // nothing.
    for (int places = 1 + below(3); places > 0; --places)
        object = spoilKey(std::move(object));
    return object;
}

TypedObject Mutator::spoilKey(TypedObject object)
{
    if (object.isEmpty())
        return object;
    // Has to be a copy, because the object is changed while the entry is still in use.
    const room::TypedEntry entry = pick(object.entries());
    if (oneIn(12))
        object.remove(entry.key);
    else
        object.put(entry.key, spoilValue(entry.value));
    return object;
}

TypedValue Mutator::spoilValue(const TypedValue& value)
{
    // Most keep their kind, since only those get past the readers and into the game.
    if (value.isNull() || oneIn(12))
        return pick(std::vector<TypedValue>{nullptr, true, 7, qint64(7), 7.0, "7", TypedObject(), TypedArray()});

    using enum TypedValue::Kind;
    switch (value.kind()) {
    case Bool:
        return !value.asBool();
    case Int:
        // The pick can equal the old value, so a spoilt message is not sure to differ.
        return pick(ODD_INTS);
    case Long:
        return pick(ODD_LONGS);
    case Float:
        return float(pick(ODD_REALS));
    case Double:
        return pick(ODD_REALS);
    case Object:
        return spoilKey(value.asObject());
    case Array:
        return spoilItems(value.asArray());
    default:
        return oddText();
    }
}

TypedArray Mutator::spoilItems(const TypedArray& array)
{
    TypedArray spoilt;
    if (array.isEmpty() || oneIn(8))
        return spoilt;
    // A long array repeats its items: of three, the first comes again at index 3, and index 19
    // holds the second. Only one place in it is spoilt. An array of more than 20 items is cut
    // short instead.
    const int size = oneIn(6) ? LONG_ARRAY : array.size();
    const int victim = below(size);
    for (int index = 0; index < size; ++index) {
        const TypedValue& item = array.get(index % array.size());
        spoilt.add(index == victim ? spoilValue(item) : item);
    }
    return spoilt;
}

QString Mutator::oddText()
{
    if (!_knownTexts.isEmpty() && oneIn(2))
        return pick(_knownTexts);
    return oneIn(12) ? QString(LONG_TEXT, 'W') : pick(ODD_TEXTS);
}

QByteArray Mutator::spoilBytes(QByteArray bytes)
{
    // The bytes must not be empty, since below() divides by the limit.
    const int place = below(bytes.size());
    switch (below(5)) {
    case 0:
        // Loses at least the last byte, and all of them if the place is 0.
        return bytes.left(place);
    case 1:
        return bytes.remove(place, 1 + below(8));
    case 2:
        return bytes.insert(place, char(_random()));
    default:
        // Two of the five cases end here. Flipping a single bit always changes the byte.
        bytes[place] = char(bytes[place] ^ (1 << below(8)));
        return bytes;
    }
}

QByteArray Mutator::spoilXml(const QByteArray& document, int places)
{
    QDomDocument tree;
    tree.setContent(document);
    std::vector<QDomElement> elements;
    // Listed once, before any change, so copies added below are not picked themselves. The root
    // needs at least one element in it, or there is nothing to pick from.
    collectChildren(tree.documentElement(), elements);

    for (; places > 0; --places) {
        QDomElement element = pick(elements);
        const QStringList names = attributeNames(element);
        const QString odd = oneIn(4) ? oddText() : pick(ODD_NUMERALS);
        // One in ten is removed, and one in ten of the rest is doubled at the end of its parent.
        // After that, an element with text but no attributes always gets an odd text, while one
        // with neither stays as it is.
        if (oneIn(10))
            element.parentNode().removeChild(element);
        else if (oneIn(10))
            element.parentNode().appendChild(element.cloneNode());
        else if (element.firstChild().isText() && (names.isEmpty() || oneIn(2)))
            element.firstChild().setNodeValue(oddText());
        else if (!names.isEmpty() && oneIn(8))
            element.removeAttribute(pick(names));
        else if (!names.isEmpty())
            element.setAttribute(pick(names), odd);
    }
    // With -1 no line breaks or indents are added, which would be new texts between the elements.
    return tree.toByteArray(-1);
}

} // namespace kardelo
