#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Moonpebble::StandIn
{

/// An SQLite file; in memory when the path is empty. Failures throw. One thread at a time.
class Database
{
public:
    using Value = std::variant<std::int64_t, std::string>;

    struct Row
    {
        std::vector<std::string> Columns;

        const std::string& Text(std::size_t column) const { return Columns.at(column); }
        std::int64_t Integer(std::size_t column) const { return std::stoll(Text(column)); }
    };

    explicit Database(const std::filesystem::path& file);

    /// Any number of statements without parameters.
    void Script(const char* sql);
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters);
    std::optional<Row> First(const char* sql, std::initializer_list<Value> parameters);

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}
