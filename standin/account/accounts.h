#pragma once

#include "standin/account/secrets.h"
#include "standin/call.h"
#include "standin/database.h"
#include "standin/servers.h"

namespace Moonpebble::StandIn
{

inline constexpr char PRODUCT[] = "tirvexmoonpebble";
inline constexpr char CONTENT_VERSION[] = "1";

struct User
{
    static constexpr int GUEST = 0;
    static constexpr int REGISTERED = 2;

    std::string Id;
    std::string ProductId;
    std::int64_t Type = GUEST;
    std::string Email;
    std::string PasswordHash;
    std::string Operator;
    std::string Msisdn;
    /// When each was given; empty until then.
    std::string LegalDate;
    std::string AgeOptInDate;
    std::string SignUpDate;
    std::int64_t Score = 0;
    std::int64_t JuiceStars = 0;
};

bool IsEmailAddress(const std::string& text);

/// All that the account server and the sign-in provider keep. One thread at a time.
class Accounts
{
public:
    explicit Accounts(const Options& options);

    User CreateUser();
    void Save(const User& user);
    /// Saves the user as one who has signed up.
    void Register(User& user);
    /// Whom a new way of logging in is given to: the asking user, unless that one has one already.
    User AccountFor(const std::string& askingId);

    std::optional<User> Find(const std::string& id);
    std::optional<User> FindByEmail(const std::string& email);
    std::optional<User> FindByPhone(const std::string& phoneOperator, const std::string& msisdn);
    /// Refuses the request with 404 when there is none.
    User Require(const std::string& id);

    /// JSON records by owner and name.
    std::optional<Document> Load(const std::string& owner, const std::string& name);
    void Store(const std::string& owner, const std::string& name, const Document& record);
    void Erase(const std::string& owner, const std::string& name);

    std::int64_t NowMs() const;
    std::string Today() const;
    void Send(const Mail& mail) const { _options.OnMail(mail); }

    StandIn::Secrets Secrets;

private:
    const Options& _options;
    Database _database;
};

}
