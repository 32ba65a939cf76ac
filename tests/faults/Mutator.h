#pragma once

#include "runtime/room/TypedObject.h"

#include <QStringList>

#include <random>

namespace kardelo {

/// Spoils messages and files at random. The same seed spoils them in the same way.
class Mutator {
public:
    /// The seed is that of KARDELO_FAULT_SEED, or 1, mixed with the name of the running test.
    Mutator();

    /// How many times a test repeats its work: KARDELO_FAULT_ROUNDS, or 1.
    static int rounds();

    int below(qsizetype limit) { return int(_random() % limit); }
    bool oneIn(int count) { return below(count) == 0; }
    template<class List>
    auto pick(const List& list)
    {
        return *(std::begin(list) + below(std::size(list)));
    }
    template<class List>
    void shuffle(List& list)
    {
        std::ranges::shuffle(list, _random);
    }

    /// Texts that mean something to the receiver, such as the ids of players. They turn up in the wrong places.
    void setKnownTexts(QStringList texts) { _knownTexts = std::move(texts); }

    /// In one to three places at any depth, a key is missing, of another kind, or out of range.
    room::TypedObject spoil(room::TypedObject object);
    /// A byte is changed or added, or some are missing.
    QByteArray spoilBytes(QByteArray bytes);
    /// Stays well-formed: so many attributes or texts are odd or gone, or their elements are gone or doubled.
    QByteArray spoilXml(const QByteArray& document, int places);

private:
    room::TypedValue spoilValue(const room::TypedValue& value);
    room::TypedObject spoilKey(room::TypedObject object);
    room::TypedArray spoilItems(const room::TypedArray& array);
    QString oddText();

    std::mt19937 _random;
    QStringList _knownTexts;
};

} // namespace kardelo
