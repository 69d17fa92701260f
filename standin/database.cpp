#include "standin/database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace Moonpebble::StandIn
{

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    _connection.reset(connection);
    Check(code);
    Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void Database::Script(const char* sql)
{
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    for (int index = 1; const Value& parameter : parameters)
    {
        if (const auto* text = std::get_if<std::string>(&parameter))
            Check(sqlite3_bind_text64(statement, index++, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
        else
            Check(sqlite3_bind_int64(statement, index++, std::get<std::int64_t>(parameter)));
    }

    std::vector<Row> rows;
    int code = 0;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
    {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.Columns.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
        }
    }
    Check(code);
    return rows;
}

std::optional<Database::Row> Database::First(const char* sql, std::initializer_list<Value> parameters)
{
    const std::vector<Row> rows = Run(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

void Database::Check(int code) const
{
    if (code != SQLITE_OK && code != SQLITE_DONE)
        throw std::runtime_error(std::string("Database: ") + sqlite3_errmsg(_connection.get()));
}

}
