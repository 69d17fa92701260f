#include "standin/account/accounts.h"

#include <fmt/chrono.h>

#include "host/text/strings.h"

namespace Moonpebble::StandIn
{
namespace
{

constexpr char SCHEMA[] = R"(
CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY, product_id TEXT, type INTEGER, email TEXT, password_hash TEXT, operator TEXT, msisdn TEXT,
    legal_date TEXT, age_opt_in_date TEXT, sign_up_date TEXT, score INTEGER, juice_stars INTEGER);
CREATE TABLE IF NOT EXISTS records (owner TEXT, name TEXT, json TEXT, PRIMARY KEY (owner, name));
)";

std::optional<User> AsUser(const std::optional<Database::Row>& row)
{
    if (!row)
        return std::nullopt;
    return User{row->Text(0), row->Text(1), row->Integer(2), row->Text(3), row->Text(4),     row->Text(5),
                row->Text(6), row->Text(7), row->Text(8),    row->Text(9), row->Integer(10), row->Integer(11)};
}

}

bool IsEmailAddress(const std::string& text)
{
    const std::vector<std::string> parts = Strings::Split(text, '@');
    return parts.size() == 2 && !parts[0].empty() && Strings::Contains(parts[1], ".") && !parts[1].starts_with('.') &&
           !parts[1].ends_with('.') && std::ranges::none_of(text, [](unsigned char c) { return c <= ' '; });
}

Accounts::Accounts(const Options& options)
    : Secrets(options.Seed, options.PasswordIterations), _options(options), _database(options.Database)
{
    _database.Script(SCHEMA);
}

User Accounts::CreateUser()
{
    User user{.ProductId = std::string(PRODUCT) + "-unknown"};
    // A seeded generator repeats itself after a restart.
    do
        user.Id = Secrets.Token();
    while (Find(user.Id));
    Save(user);
    return user;
}

void Accounts::Save(const User& user)
{
    _database.Run("REPLACE INTO users VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {user.Id, user.ProductId, user.Type, user.Email, user.PasswordHash, user.Operator, user.Msisdn,
                   user.LegalDate, user.AgeOptInDate, user.SignUpDate, user.Score, user.JuiceStars});
}

void Accounts::Register(User& user)
{
    user.Type = User::REGISTERED;
    if (user.SignUpDate.empty())
        user.SignUpDate = Today();
    Save(user);
}

User Accounts::AccountFor(const std::string& askingId)
{
    const std::optional<User> asking = Find(askingId);
    return asking && asking->Email.empty() && asking->Msisdn.empty() ? *asking : CreateUser();
}

std::optional<User> Accounts::Find(const std::string& id)
{
    return AsUser(_database.First("SELECT * FROM users WHERE id = ?", {id}));
}

std::optional<User> Accounts::FindByEmail(const std::string& email)
{
    return AsUser(_database.First("SELECT * FROM users WHERE email = ? AND email <> ''", {Strings::ToLower(email)}));
}

std::optional<User> Accounts::FindByPhone(const std::string& phoneOperator, const std::string& msisdn)
{
    return AsUser(_database.First("SELECT * FROM users WHERE operator = ? AND msisdn = ?", {phoneOperator, msisdn}));
}

User Accounts::Require(const std::string& id)
{
    if (const std::optional<User> user = Find(id))
        return *user;
    throw Refusal{404, "There is no such user"};
}

std::optional<Document> Accounts::Load(const std::string& owner, const std::string& name)
{
    const auto row = _database.First("SELECT json FROM records WHERE owner = ? AND name = ?", {owner, name});
    if (!row)
        return std::nullopt;
    return std::make_optional(Document::parse(row->Text(0)));
}

void Accounts::Store(const std::string& owner, const std::string& name, const Document& record)
{
    _database.Run("REPLACE INTO records VALUES (?, ?, ?)",
                  {owner, name, record.dump(-1, ' ', false, Document::error_handler_t::replace)});
}

void Accounts::Erase(const std::string& owner, const std::string& name)
{
    _database.Run("DELETE FROM records WHERE owner = ? AND name = ?", {owner, name});
}

std::int64_t Accounts::NowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(_options.Now().time_since_epoch()).count();
}

std::string Accounts::Today() const
{
    return fmt::format("{:%F %T}", fmt::gmtime(std::chrono::system_clock::to_time_t(_options.Now())));
}

}
