/*
 * Holds the fixed list of gifts and finds entries in it. Callers get references into one constant
 * array, so a gift is never copied on lookup and two lookups of the same id give the same address,
 * which the gift service uses to compare gifts.
 */
#include "localserver/economy/GiftCatalogue.h"

#include "runtime/core/Error.h"

namespace kardelo::server {

namespace {

// Indexed by category number less one, so the order has to match the enum.
constexpr const char* CATEGORY_NAMES[] = {"Drinks", "Snacks", "Pets", "Smokes", "Toys"};

// The gifts of a category have to stand together, because the shop's answer starts a new category
// wherever the number changes. The ids are also stored in the database, so an id that is taken out
// makes the reading of old inventories and inboxes throw.
constexpr Gift GIFTS[] = {
    {Gift::Drinks, "chai", "Masala Chai", 25},   {Gift::Drinks, "coffee", "Coffee", 40},
    {Gift::Drinks, "lassi", "Mango Lassi", 50},  {Gift::Drinks, "coconut", "Coconut", 60},
    {Gift::Drinks, "lemonade", "Lemonade", 75},  {Gift::Drinks, "beer", "Beer", 100},
    {Gift::Drinks, "wine", "Red Wine", 200},     {Gift::Drinks, "champagne", "Champagne", 500},

    {Gift::Snacks, "samosa", "Samosa", 25},      {Gift::Snacks, "jalebi", "Jalebi", 40},
    {Gift::Snacks, "laddu", "Laddu", 50},        {Gift::Snacks, "popcorn", "Popcorn", 60},
    {Gift::Snacks, "icecream", "Ice Cream", 75}, {Gift::Snacks, "pizza", "Pizza", 120},
    {Gift::Snacks, "cake", "Cake", 200},         {Gift::Snacks, "steak", "Steak", 300},

    {Gift::Pets, "goldfish", "Goldfish", 100},   {Gift::Pets, "rabbit", "Rabbit", 150},
    {Gift::Pets, "parrot", "Parrot", 200},       {Gift::Pets, "kitten", "Kitten", 250},
    {Gift::Pets, "puppy", "Puppy", 250},         {Gift::Pets, "peacock", "Peacock", 500},
    {Gift::Pets, "elephant", "Elephant", 750},   {Gift::Pets, "tiger", "Tiger", 1000},

    {Gift::Smokes, "incense", "Incense", 25},    {Gift::Smokes, "cigar", "Cigar", 100},
    {Gift::Smokes, "pipe", "Pipe", 150},         {Gift::Smokes, "hookah", "Hookah", 300},

    {Gift::Toys, "balloons", "Balloons", 25},    {Gift::Toys, "kite", "Kite", 40},
    {Gift::Toys, "top", "Spinning Top", 50},     {Gift::Toys, "cricket", "Bat and Ball", 100},
    {Gift::Toys, "dholak", "Dholak", 150},       {Gift::Toys, "teddy", "Teddy Bear", 200},
    {Gift::Toys, "rickshaw", "Rickshaw", 300},   {Gift::Toys, "robot", "Robot", 400},
};

} // namespace

std::span<const Gift> Gift::catalogue()
{
    return GIFTS;
}

const Gift& Gift::withId(const QString& id)
{
    // The match is exact, case included: "chai" is found, "Chai" is not.
    for (const Gift& gift : GIFTS) {
        if (id == gift.id)
            return gift;
    }
    throw Error("There is no gift " + id);
}

QString Gift::categoryName() const
{
    // Pets is 3 and Drinks is 1, so a pet reads index 2, "Pets".
    return CATEGORY_NAMES[category - Drinks];
}

} // namespace kardelo::server
