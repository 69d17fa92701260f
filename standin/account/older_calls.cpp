#include <fmt/format.h>

#include "host/text/strings.h"
#include "standin/account/account_server.h"
#include "standin/account/sign_in_provider.h"

namespace Moonpebble::StandIn
{
namespace
{

enum class Reason
{
    None = 0,
    Unknown = 1,
    EmailExists = 2,
    NoSuchEmail = 3,
    WrongNumber = 5,
    Cancelled = 6,
    Disabled = 7,
    NoSuchUser = 16,
    WrongProduct = 18,
    BadEmail = 29,
    BadPassword = 30,
};

enum class Registration
{
    Regular = 1,
    Social = 2,
    Skipped = 4,
};

constexpr std::array OPERATORS{"Pebble Mobile", "Moon Telecom"};
constexpr std::array LANGUAGES{"unknown", "pt", "he"};
constexpr std::size_t MIN_PASSWORD = 6;
constexpr std::size_t MAX_PASSWORD = 12;

const std::map<std::string, Reason> SUBSCRIBERS{
    {"11900000001", Reason::None}, {"11900000002", Reason::Cancelled}, {"11900000003", Reason::Disabled}};
const std::map<std::string, Reason> CLOSED_ACCOUNTS{{"cancelled@example.com", Reason::Cancelled},
                                                    {"disabled@example.com", Reason::Disabled}};

Document Signed(const std::string& date)
{
    return {{"isSigned", date.empty() ? 0 : 1}, {"date", date}};
}

Document Consents(const User& user)
{
    return {{"legal", Signed(user.LegalDate)},
            {"ageOptIn", Signed(user.AgeOptInDate)},
            {"signUpProcess", Signed(user.SignUpDate)}};
}

/// One call. Every request names its product, device and user, and every reply does so in turn.
class OlderCall
{
public:
    OlderCall(Accounts& accounts, Fields body) : _accounts(accounts), _body(std::move(body))
    {
        _body.ExpectTexts({"productID", "deviceID", "appUserID"});
        _user = accounts.Find(_body.Text("appUserID"));
    }

    Document Launch()
    {
        _body.ExpectTexts({"ipAddress", "appVersion", "platform", "deviceModel", "deviceOS"});
        if (_body.Text("productID") != PRODUCT)
            throw Refusal{400, "The product is unknown"};
        if (!_user)
            _user = _accounts.CreateUser();

        Document operators = Document::array();
        for (const char* name : OPERATORS)
            operators.push_back({{"operatorType", name}, {"siteID", operators.size() + 1}});
        return Reply({{"sessionID", _accounts.Secrets.Token()},
                      {"type", _user->Type},
                      {"operatorsList", operators},
                      {"contentVersion", CONTENT_VERSION},
                      {"currentDateMs", std::to_string(_accounts.NowMs())},
                      {"currentDate", _accounts.Today()},
                      {"progress", {{"userScore", _user->Score}, {"actualStars", _user->JuiceStars}}},
                      {"country", "BR"}},
                     Consents(*_user));
    }

    Document GetUser()
    {
        const User user = _accounts.Require(_body.Text("appUserID"));
        return Reply({{"operatorsList", 0},
                      {"registeredOperatorName", user.Operator},
                      {"msisdn", user.Msisdn},
                      {"email", user.Email}},
                     Consents(user));
    }

    Document ChangeLanguage()
    {
        const std::string product = _body.Text("productIDNew");
        const bool isOffered = std::ranges::any_of(
            LANGUAGES, [&](const char* language) { return product == fmt::format("{}-{}", PRODUCT, language); });
        // The app tells a failed change only by the empty product id.
        if (!_user || !isOffered)
            return Outcome(_user ? Reason::WrongProduct : Reason::NoSuchUser, {{"productID", ""}});
        return Change(&User::ProductId, product);
    }

    Document SignUp()
    {
        const auto [kind, email, password] = Credentials();
        if (kind == Registration::Skipped)
            return Change(&User::SignUpDate, _accounts.Today());
        if (!_user)
            return Outcome(Reason::NoSuchUser);
        if (!IsEmailAddress(email))
            return Outcome(Reason::BadEmail);
        if (_accounts.FindByEmail(email) || CLOSED_ACCOUNTS.contains(email))
            return Outcome(Reason::EmailExists);
        if (kind == Registration::Regular && (password.size() < MIN_PASSWORD || password.size() > MAX_PASSWORD))
            return Outcome(Reason::BadPassword);
        if (!_user->Email.empty() || (kind != Registration::Regular && !IsVouchedFor(kind, email)))
            return Outcome(Reason::Unknown);

        _user->Email = email;
        if (kind == Registration::Regular)
            _user->PasswordHash = _accounts.Secrets.HashPassword(password);
        _accounts.Register(*_user);
        return Outcome(Reason::None);
    }

    Document LogIn()
    {
        _body.ExpectTexts({"token"});
        const auto [kind, email, password] = Credentials();
        if (!IsEmailAddress(email))
            return Outcome(Reason::BadEmail);
        if (CLOSED_ACCOUNTS.contains(email))
            return Outcome(CLOSED_ACCOUNTS.at(email));
        const std::optional<User> account = _accounts.FindByEmail(email);
        if (!account)
            return Outcome(Reason::NoSuchEmail);
        if (kind == Registration::Regular && !Secrets::IsPasswordOf(account->PasswordHash, password))
            return Outcome(Reason::BadPassword);
        if (kind != Registration::Regular && !IsVouchedFor(kind, email))
            return Outcome(Reason::Unknown);
        return LoggedIn(*account);
    }

    Document LogInByOperator()
    {
        _body.ExpectTexts({"token"});
        const std::string phoneOperator = _body.Text("operatorName");
        const std::string msisdn = _body.Text("MSISDN");
        if (std::ranges::count(OPERATORS, phoneOperator) == 0 || !SUBSCRIBERS.contains(msisdn))
            return Outcome(Reason::WrongNumber);
        if (SUBSCRIBERS.at(msisdn) != Reason::None)
            return Outcome(SUBSCRIBERS.at(msisdn));

        const std::optional<User> known = _accounts.FindByPhone(phoneOperator, msisdn);
        User account = known ? *known : _accounts.AccountFor(_body.Text("appUserID"));
        account.Operator = phoneOperator;
        account.Msisdn = msisdn;
        Document reply = LoggedIn(account);
        reply.update(Consents(account));
        return reply;
    }

    Document ResetPassword()
    {
        std::optional<User> account = _accounts.FindByEmail(_body.Text("email"));
        if (account)
        {
            const std::string password = _accounts.Secrets.Password();
            account->PasswordHash = _accounts.Secrets.HashPassword(password);
            _accounts.Save(*account);
            _accounts.Send(
                {account->Email, "Your new Moonpebble password", "Your new password is " + password, password});
        }
        return Reply({{"email", _body.Text("email")}, {"isEmailWasSent", account ? 1 : 0}});
    }

    Document LogOut() { return Outcome(_user ? Reason::None : Reason::NoSuchUser); }
    Document SignLegal() { return Change(&User::LegalDate, DateIf("isLegalSigned")); }
    Document OptIn() { return Change(&User::AgeOptInDate, DateIf("isAdult")); }

    Document Contact()
    {
        _accounts.Send(
            {"support@moonpebble.example", _body.Text("msgSubject"),
             fmt::format("From {} <{}>, user {}, version {}:\n{}", _body.Text("userName"), _body.Text("msgaddress"),
                         _body.Text("appUserID"), _body.Text("appVersion"), _body.Text("msgText"))});
        return {{"message", "The message was sent"}, {"statusCode", 200}, {"status", "OK"}};
    }

private:
    std::tuple<Registration, std::string, std::string> Credentials() const
    {
        return {static_cast<Registration>(_body.Integer("registrationType")), Strings::ToLower(_body.Text("email")),
                _body.Text("password")};
    }

    bool IsVouchedFor(Registration kind, const std::string& email) const
    {
        return kind == Registration::Social && SignInProvider::HasVouchedFor(_accounts, email);
    }

    std::string DateIf(const char* flag) const { return _body.Integer(flag) != 0 ? _accounts.Today() : ""; }

    Document Change(std::string User::*field, std::string value)
    {
        if (!_user)
            return Outcome(Reason::NoSuchUser);
        (*_user).*field = std::move(value);
        _accounts.Save(*_user);
        return Outcome(Reason::None);
    }

    Document LoggedIn(User account)
    {
        account.Type = User::REGISTERED;
        _accounts.Save(account);
        _user = std::move(account);
        return Outcome(Reason::None, {{"token", _accounts.Secrets.Token()}});
    }

    Document Outcome(Reason reason, const Document& more = Document::object()) const
    {
        return Reply({{"isSucceeded", reason == Reason::None ? 1 : 0}, {"failureReason", reason}}, more);
    }

    Document Reply(const Document& fields, const Document& more = Document::object()) const
    {
        Document reply{{"productID", _user ? _user->ProductId : _body.Text("productID")},
                       {"deviceID", _body.Text("deviceID")},
                       {"appUserID", _user ? _user->Id : _body.Text("appUserID")},
                       {"userType", _user ? _user->Type : User::GUEST}};
        reply.update(fields);
        reply.update(more);
        return reply;
    }

    Accounts& _accounts;
    Fields _body;
    std::optional<User> _user;
};

constexpr std::pair<std::string_view, Document (OlderCall::*)()> CALLS[]{
    {"launchapplication", &OlderCall::Launch},    {"", &OlderCall::GetUser},
    {"edituser", &OlderCall::ChangeLanguage},     {"signup", &OlderCall::SignUp},
    {"loginregular", &OlderCall::LogIn},          {"loginalternative", &OlderCall::LogInByOperator},
    {"resetpassword", &OlderCall::ResetPassword}, {"logout", &OlderCall::LogOut},
    {"legalsigned", &OlderCall::SignLegal},       {"saveoptin", &OlderCall::OptIn},
    {"contactus", &OlderCall::Contact},
};

}

std::optional<Response> ServeOlderCalls(Accounts& accounts, const Call& call)
{
    for (const auto& [name, answer] : CALLS)
        if (call.Is("POST", {"appuser", name}))
            return JsonReply((OlderCall(accounts, call.Body()).*answer)());
    return std::nullopt;
}

}
