/*
 * Runs the same changes on a singly linked list and on a doubly linked one, which closes into a
 * circle, and compares the result as a word. The items are letters that store their own links, and
 * spell() checks those links while it reads them. A clone is read the same way, so copying is
 * covered by the same table.
 */
#include "client/common/utils/linkedlists/DoubleLinkedList.h"
#include "support/RuntimeTest.h"

namespace kardelo {
namespace {

using Item = LinkedListBase::Item;

// The item keeps the links itself and the list sets them, so one letter can belong to one list at
// a time.
struct Letter : Object, IDoubleLinkedListItem {
    explicit Letter(QChar letter) : name(letter) {}

    Item next() const override { return after; }
    void setNext(const Item& item) override { after = item; }
    Item previous() const override { return before; }
    void setPrevious(const Item& item) override { before = item; }
    Item clone() const override { return make<Letter>(name); }
    QString toString() const override { return name; }
    void cleanUp() override { ++cleanUps; }

    QChar name;
    // Weak, so that a circle of items does not keep itself alive. Ownership has to lie with the
    // list, since the tests append letters that nobody else holds.
    WeakRef<ILinkedListItem> before, after;
    int cleanUps = 0;
};

/// The letters of a list, whose links are checked on the way.
QString spell(const LinkedListBase& list)
{
    // A lone item is not linked to itself, so a circle needs at least two.
    const bool isCircle = dynamic_cast<const DoubleLinkedList*>(&list) && list.length() > 1;
    QString word;
    Item item = list.head();
    // Counts steps instead of waiting for null, because a circle has no end.
    for (int index = 0; index < list.length(); ++index, item = item->next()) {
        word += item->toString();
        EXPECT_EQ(list.indexOf(item), index);
        // In a circle the next item must point back to this one. A plain list must leave the
        // backward link empty.
        EXPECT_TRUE(isCircle ? item->next().cast<Letter>()->previous() == item : !item.cast<Letter>()->previous());
    }
    // One step past the last item leads back to the head in a circle and to null otherwise.
    EXPECT_TRUE(item == (isCircle ? list.head() : nullptr));
    return word;
}

using LinkedLists = RuntimeTest;

TEST_F(LinkedLists, KeepTheirShapeThroughEveryChange)
{
    using List = LinkedListBase&;
    const struct {
        QString start;
        // The table shows the edges: index -1 goes to the front, index 7 of three goes to the end,
        // and removing a stranger changes nothing.
        void (*change)(List, Item x);
        const char* single;
        // Differs when inserting before the head. A circle keeps its head, so the new item lands
        // behind the tail: "AB" becomes "ABX" and not "XAB".
        const char* circular;
    } cases[] = {
        {"", [](List l, Item x) { l.prepend(x); }, "X", "X"},
        {"ABC", [](List l, Item x) { l.prepend(x); }, "XABC", "XABC"},
        {"ABC", [](List l, Item x) { l.insertAt(x, -1); }, "XABC", "XABC"},
        {"ABC", [](List l, Item x) { l.insertAt(x, 2); }, "ABXC", "ABXC"},
        {"ABC", [](List l, Item x) { l.insertAt(x, 7); }, "ABCX", "ABCX"},
        {"A", [](List l, Item x) { l.insertAfter(x, l.head()); }, "AX", "AX"},
        {"AB", [](List l, Item x) { l.insertAfter(x, l.head()->next()); }, "ABX", "ABX"},
        {"A", [](List l, Item x) { l.insertBefore(x, l.head()); }, "XA", "AX"},
        {"AB", [](List l, Item x) { l.insertBefore(x, l.head()); }, "XAB", "ABX"},
        {"AB", [](List l, Item x) { l.insertBefore(x, l.head()->next()); }, "AXB", "AXB"},
        {"A", [](List l, Item) { l.remove(l.head()); }, "", ""},
        {"AB", [](List l, Item) { l.remove(l.head()->next()); }, "A", "A"},
        {"ABC", [](List l, Item) { l.remove(l.head()); }, "BC", "BC"},
        {"ABC", [](List l, Item x) { l.remove(x); }, "ABC", "ABC"},
    };
    for (const auto& [start, change, single, circular] : cases) {
        for (const Ref<LinkedListBase>& list :
             {make<LinkedListBase>(), Ref<LinkedListBase>(make<DoubleLinkedList>())}) {
            for (const QChar letter : start)
                list->append(make<Letter>(letter));
            change(*list, make<Letter>('X'));
            settle();
            const QString expected = list.as<DoubleLinkedList>() ? circular : single;
            EXPECT_EQ(spell(*list), expected) << start;
            // The clone consists of new letters, so its links have to be set up again from
            // scratch.
            EXPECT_EQ(spell(*list->clone()), expected) << start;
        }
    }
}

TEST_F(LinkedLists, CleanUpReachesEachItemOnceAndAnEmptyListRefuses)
{
    DoubleLinkedList list;
    // Held here as well, so that the letters can still be inspected after the list has let go of
    // them.
    const std::array letters{make<Letter>('A'), make<Letter>('B'), make<Letter>('C')};
    for (const auto& letter : letters)
        list.append(letter);
    EXPECT_EQ(list.toString(), "DoubleLinkedList - [A -> B -> C ->]");
    EXPECT_TRUE(list.tail() == letters.back());

    list.cleanUp();
    // A count of 1 shows that the walk round the circle stops after one turn. Both links are
    // cleared too.
    for (const auto& letter : letters)
        EXPECT_TRUE(letter->cleanUps == 1 && !letter->next() && !letter->previous());
    // Misuse is both thrown and logged, so the log has to be emptied as well.
    EXPECT_THROW(list.remove(letters[0]), Error);
    EXPECT_TRUE(takeError("DoubleLinkedList.remove:: Not applicable for an empty list"));
    EXPECT_THROW(list.insertAfter(letters[0], nullptr), Error);
    EXPECT_TRUE(takeError("LinkedListBase.insertAfter:: Supplied refItem is null"));
}

} // namespace
} // namespace kardelo
