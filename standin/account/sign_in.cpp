#include "host/text/strings.h"
#include "standin/account/account_server.h"
#include "standin/account/sign_in_provider.h"

namespace Moonpebble::StandIn
{
namespace
{

enum class Status
{
    Ok,
    WrongCode,
    ExpiredCode,
    NoSuchEmail,
    AlreadyRegistered,
};

constexpr char CODE[] = "code";
constexpr std::int64_t CODE_LIFE_MS = 10 * 60 * 1000;

Document StatusOf(Status status)
{
    return {{"status", status}};
}

Document Success(const char* flag, const User& user)
{
    return {{"status", Status::Ok}, {flag, true}, {"userId", user.Id}};
}

std::string EmailOf(const Call& call)
{
    const std::string email = Strings::ToLower(call.Body().Text("email"));
    if (!IsEmailAddress(email))
        throw Refusal{400, "This is no e-mail address"};
    return email;
}

bool HasExpired(const Accounts& accounts, const Document& sent)
{
    return accounts.NowMs() > sent.at("expires").get<std::int64_t>();
}

/// The account of that address, made for it when there is none.
User Enter(Accounts& accounts, const User& asking, const std::string& email)
{
    const std::optional<User> known = accounts.FindByEmail(email);
    User account = known ? *known : accounts.AccountFor(asking.Id);
    account.Email = email;
    accounts.Register(account);
    return account;
}

Document SendCode(Accounts& accounts, const User& user, const Call& call)
{
    const std::string email = EmailOf(call);
    const std::string code = accounts.Secrets.Code();
    accounts.Store(user.Id, CODE,
                   {{"email", email},
                    {"digest", Secrets::Digest(user.Id + code)},
                    {"expires", accounts.NowMs() + CODE_LIFE_MS},
                    {"verified", false}});
    accounts.Send({email, "Your Moonpebble code", "Your verification code is " + code, code});
    return StatusOf(Status::Ok);
}

Document CheckCode(Accounts& accounts, const User& user, const Call& call)
{
    const std::string digest = Secrets::Digest(user.Id + call.Body().Text("code"));
    std::optional<Document> sent = accounts.Load(user.Id, CODE);
    if (!sent || sent->at("digest") != digest)
        return StatusOf(Status::WrongCode);
    if (HasExpired(accounts, *sent))
        return StatusOf(Status::ExpiredCode);
    (*sent)["verified"] = true;
    accounts.Store(user.Id, CODE, *sent);
    return StatusOf(Status::Ok);
}

/// Signing up takes no code: the app asks for one only to open an account that exists.
Document SignIn(Accounts& accounts, const User& user, const Call& call)
{
    const std::string email = EmailOf(call);
    if (call.Query.contains("social"))
    {
        if (!SignInProvider::HasVouchedFor(accounts, email))
            return StatusOf(Status::NoSuchEmail);
    }
    else if (const std::optional<User> owner = accounts.FindByEmail(email); owner && owner->Id != user.Id)
    {
        return StatusOf(Status::AlreadyRegistered);
    }
    return Success("signInSuccessful", Enter(accounts, user, email));
}

Document LogIn(Accounts& accounts, const User& user, const Call& call)
{
    const std::string email = EmailOf(call);
    if (!accounts.FindByEmail(email))
        return StatusOf(Status::NoSuchEmail);
    const std::optional<Document> sent = accounts.Load(user.Id, CODE);
    if (!sent || sent->at("email") != email || sent->at("verified") != true)
        return StatusOf(Status::WrongCode);
    if (HasExpired(accounts, *sent))
        return StatusOf(Status::ExpiredCode);
    accounts.Erase(user.Id, CODE);
    return Success("logInSuccessful", Enter(accounts, user, email));
}

Document LogInWithApple(Accounts& accounts, const User& user, const Fields& body)
{
    const std::optional<std::string> email = SignInProvider::EmailOfIdentity(accounts, body.Text("token"));
    if (body.Text("type") != "apple" || !email)
        throw Refusal{401, "The identity token is unknown"};
    const bool isNew = !accounts.FindByEmail(*email);
    return {{"signInSuccessful", true}, {"userId", Enter(accounts, user, *email).Id}, {"isUserNew", isNew}};
}

constexpr std::pair<std::string_view, Document (*)(Accounts&, const User&, const Call&)> STEPS[]{
    {"email", SendCode}, {"verification-code", CheckCode}, {"sign-in", SignIn}, {"log-in", LogIn}};

}

std::optional<Response> ServeSignIn(Accounts& accounts, const Call& call)
{
    for (const auto& [name, answer] : STEPS)
        if (call.Is("POST", {"appuser", "*", name}))
            return JsonReply(answer(accounts, accounts.Require(call.Path[1]), call));
    if (call.Is("POST", {"appuser", "*", "federation", "login"}))
        return JsonReply(LogInWithApple(accounts, accounts.Require(call.Path[1]), call.Body()));
    if (call.Is("GET", {"appuser"}))
    {
        if (!accounts.FindByEmail(call.Parameter("email")))
            throw Refusal{404, "No account has this address"};
        return JsonReply(StatusOf(Status::Ok));
    }
    return std::nullopt;
}

}
