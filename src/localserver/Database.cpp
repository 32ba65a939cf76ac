/*
 * Runs SQL on one SQLite file through a named Qt connection. The random name lets several
 * databases be open side by side in Qt's registry of connections. Statements go through run(),
 * which throws on failure, and transaction() relies on that to undo its work.
 */
#include "localserver/Database.h"

#include "runtime/core/Error.h"
#include "runtime/core/Log.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace kardelo::server {

namespace {

/// Gives what went wrong, or nothing.
QString open(const QString& connection, const QString& file)
{
    // The handle and the query live only in this function. Qt wants them gone before
    // removeDatabase(), which the constructor calls when opening fails.
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
    database.setDatabaseName(file);
    if (!database.open())
        return database.lastError().text();
    QSqlQuery query(database);
    // The second statement is skipped when the first fails, so the query's last error belongs to
    // the one that failed.
    const bool isUsable = query.exec("PRAGMA journal_mode = WAL") && query.exec("PRAGMA synchronous = NORMAL");
    return isUsable ? QString() : query.lastError().text();
}

/// Qt binds a text that was never set as NULL.
QVariant bindable(const QVariant& value)
{
    // This stores an unset text as "", which a NOT NULL column accepts. A variant that holds
    // nothing still becomes NULL.
    return value.typeId() == QMetaType::QString && value.toString().isNull() ? QString("") : value;
}

} // namespace

Database::Database(const QString& file) : _connection(QUuid::createUuid().toString())
{
    if (const QString problem = open(_connection, file); !problem.isEmpty()) {
        QSqlDatabase::removeDatabase(_connection);
        throw Error(QString("Cannot open the database %1: %2").arg(file, problem));
    }
}

Database::~Database()
{
    QSqlDatabase::removeDatabase(_connection);
}

std::vector<Database::Row> Database::run(const char* statement, const QVariantList& values)
{
    QSqlQuery query(QSqlDatabase::database(_connection));
    // Rows are read once from first to last, so Qt need not keep earlier ones.
    query.setForwardOnly(true);
    const bool isPrepared = query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(bindable(value));
    if (!isPrepared || !query.exec()) {
        Log::error(QString("%1 in: %2").arg(query.lastError().text(), statement));
        throw Error("The database has failed");
    }

    std::vector<Row> rows;
    // A statement without a result, such as an insert, has no columns and gives an empty list.
    const int columnCount = query.record().count();
    while (query.next()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < columnCount; ++column)
            row.append(query.value(column));
    }
    return rows;
}

void Database::transaction(const std::function<void()>& work)
{
    // Unlike BEGIN, savepoints can nest. The shared name is no problem, as SQLite takes the
    // innermost match, so a failed inner transaction undoes only its own work.
    run("SAVEPOINT work");
    try {
        work();
    } catch (...) {
        run("ROLLBACK TO work");
        // Rolling back to a savepoint leaves it open, so it must be released as well.
        run("RELEASE work");
        throw;
    }
    run("RELEASE work");
}

} // namespace kardelo::server
