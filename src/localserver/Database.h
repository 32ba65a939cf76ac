#pragma once

#include <QVariant>

#include <functional>
#include <vector>

namespace kardelo::server {

/// The server's SQLite file. Each service creates the tables that it needs. Every failure throws.
class Database {
public:
    using Row = QVariantList;

    static constexpr auto IN_MEMORY = ":memory:";

    explicit Database(const QString& file);
    Database(const Database&) = delete;
    ~Database();

    /// Runs one statement with `values` bound to its question marks, and gives the rows that it selects.
    std::vector<Row> run(const char* statement, const QVariantList& values = {});
    /// All of `work` is stored, or nothing when it throws. Transactions may nest.
    void transaction(const std::function<void()>& work);

private:
    QString _connection;
};

} // namespace kardelo::server
