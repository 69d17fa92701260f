#include "standin/account/sign_in_provider.h"

#include "host/text/strings.h"

namespace Moonpebble::StandIn::SignInProvider
{
namespace
{

constexpr char ACCESS_TOKENS[] = "provider/access";
constexpr char IDENTITY_TOKENS[] = "provider/identity";
constexpr char VOUCHED[] = "provider/vouched";
constexpr std::int64_t VOUCHER_LIFE_MS = 10 * 60 * 1000;

std::string PersonOf(const Fields& body)
{
    return Secrets::Digest(body.Text("deviceId")).substr(0, 12);
}

Response LogInSocially(Accounts& accounts, const Fields& body)
{
    const Document& permissions = body.List("permissions");
    const bool showsEmail = std::find(permissions.begin(), permissions.end(), "email") != permissions.end();
    const std::string token = accounts.Secrets.Token();
    accounts.Store(ACCESS_TOKENS, Secrets::Digest(token), {{"id", PersonOf(body)}, {"showsEmail", showsEmail}});
    return JsonReply({{"accessToken", token}});
}

Response Profile(Accounts& accounts, const Call& call)
{
    const std::string token = Strings::Replace(call.Header("Authorization"), "Bearer ", "");
    const std::optional<Document> grant = accounts.Load(ACCESS_TOKENS, Secrets::Digest(token));
    if (!grant)
        throw Refusal{401, "The access token is unknown"};

    const std::string id = grant->at("id");
    const std::string email = "parent." + id + "@social.example";
    FormFields known{{"first_name", "Robin"}, {"last_name", "Pebble"}, {"name", "Robin Pebble"}};
    if (grant->at("showsEmail") == true)
        known["email"] = email;

    Document profile{{"id", id}};
    for (const std::string& field : Strings::Split(call.Parameter("fields"), ','))
        if (known.contains(field))
            profile[field] = known[field];
    accounts.Store(VOUCHED, profile.contains("email") ? email : id, accounts.NowMs());
    return JsonReply(profile);
}

Response LogInWithApple(Accounts& accounts, const Fields& body)
{
    const std::string id = PersonOf(body);
    const std::string email = "parent." + id + "@relay.example";
    const std::string token = accounts.Secrets.Token();
    accounts.Store(IDENTITY_TOKENS, Secrets::Digest(token), email);
    return JsonReply({{"identityToken", token}, {"userId", id}, {"email", email}});
}

}

std::optional<Response> Serve(Accounts& accounts, const Call& call)
{
    if (call.Is("POST", {"social", "login"}))
        return LogInSocially(accounts, call.Body());
    if (call.Is("GET", {"social", "me"}))
        return Profile(accounts, call);
    if (call.Is("POST", {"apple", "login"}))
        return LogInWithApple(accounts, call.Body());
    return std::nullopt;
}

bool HasVouchedFor(Accounts& accounts, const std::string& email)
{
    // Of a profile without an address the app makes one that begins with the id.
    for (const std::string& name : {email, email.substr(0, email.find('@'))})
        if (const auto at = accounts.Load(VOUCHED, name);
            at && accounts.NowMs() - at->get<std::int64_t>() <= VOUCHER_LIFE_MS)
            return true;
    return false;
}

std::optional<std::string> EmailOfIdentity(Accounts& accounts, const std::string& token)
{
    const std::optional<Document> email = accounts.Load(IDENTITY_TOKENS, Secrets::Digest(token));
    return email ? std::optional(email->get<std::string>()) : std::nullopt;
}

}
