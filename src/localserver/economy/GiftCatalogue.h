#pragma once

#include <QString>

#include <span>

namespace kardelo::server {

/// A gift that the shop sells. Its picture is content/gifts/<category in lower case>/<id>.svg.
struct Gift {
    enum Category { Drinks = 1, Snacks, Pets, Smokes, Toys };

    Category category;
    const char* id;
    const char* name;
    /// In chips, for one receiver.
    int price;

    /// Category by category, in the order of the client's tabs.
    static std::span<const Gift> catalogue();
    /// Throws when the shop has no such gift.
    static const Gift& withId(const QString& id);

    QString categoryName() const;
};

} // namespace kardelo::server
