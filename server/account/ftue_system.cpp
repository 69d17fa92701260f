/*
 * Turns the account steps of the first-time flow into server requests and hands each outcome to
 * the caller's callbacks. The calls that send an address in the body share `PostEmail`, while the
 * user's details go out through `SendInTurn`, one request after another. From `Begin` on, changes
 * of the user type are posted as well, without a caller asking.
 */
#include "server/account/ftue_system.h"

#include "app/signals/global_signals_manager.h"
#include "host/json/mapping.h"
#include "server/requests/model_client_server_constants.h"

namespace Moonpebble
{

struct EmailData
{
    std::string email;
};

struct CodeVerificationRequestData
{
    std::string code;
};

JSON_RECORD(EmailData, email)
JSON_RECORD(CodeVerificationRequestData, code)
JSON_RECORD(UserInfoData, field, value)
JSON_RECORD(LoginDataResponse, status, logInSuccessful, signInSuccessful, userId)
JSON_RECORD(ValidCodeData, status)
JSON_RECORD(CommonServerResponse, status)

void FTUESystem::Begin()
{
    GlobalSignalsManager::Instance().AccountEvents.UserTypeChanged.Add(this, &FTUESystem::OnUserTypeChanged);
}

void FTUESystem::SendEmailToVerification(const std::string& email, LoginCallback callback, ErrorCallback error)
{
    PostEmail("email", email, std::move(callback), std::move(error));
}

void FTUESystem::VerificationCode(const std::string& code, Callback<const ValidCodeData&> callback, ErrorCallback error)
{
    Post(GetLink("verification-code"), CodeVerificationRequestData{code},
         Parsed(std::move(callback), std::move(error)));
}

void FTUESystem::SignIn(const std::string& email, bool useVerificationCode, LoginCallback callback, ErrorCallback error)
{
    // The body is the same in both cases; the query in the link alone tells the server that the
    // address came from the social network.
    PostEmail(useVerificationCode ? "sign-in" : "sign-in?social=facebook", email, std::move(callback),
              std::move(error));
}

void FTUESystem::Login(const std::string& email, LoginCallback callback, ErrorCallback error)
{
    PostEmail("log-in", email, std::move(callback), std::move(error));
}

void FTUESystem::VerificationEmail(const std::string& email, Callback<> callback, ErrorCallback error)
{
    // The callback takes no argument: that the request succeeded is the whole answer.
    Get(GetAppuserEmailUrl(email), Unread(std::move(callback), std::move(error)));
}

void FTUESystem::SendUserInfo(const RegistrationDataInfo& record)
{
    SendInTurn({{"gender", record.Gender}, {"age", record.Age}, {"movies", record.FavoriteMovies}});
}

std::string FTUESystem::GetAppuserEmailUrl(const std::string& email)
{
    // The address travels in the query here, not in a body as in `PostEmail`.
    return GetUrlWithQuery(ModelClientServerConstants::API_GETEWAY_WITH_EMPTY_ROOT() + "appuser", {{"email", email}});
}

void FTUESystem::PostEmail(std::string_view prefix, const std::string& email, LoginCallback callback,
                           ErrorCallback error)
{
    Post(GetLink(prefix), EmailData{email}, Parsed(std::move(callback), std::move(error)));
}

// Each successful reply calls this again with what is left. Of gender, age and movies, gender goes
// first while age and movies wait in the lambda. If age then fails, the error is logged and movies
// is not sent. An empty queue ends the chain.
void FTUESystem::SendInTurn(std::deque<UserInfoData> fields)
{
    if (fields.empty())
        return;
    // The first field must leave the queue before the lambda copies it, or the same field would be
    // sent again after each success.
    const UserInfoData first = std::move(fields.front());
    fields.pop_front();
    const auto warn = [](const std::string& error) { Log(error, true); };
    Post(GetRootUrl(), first, Unread({this, [this, fields] { SendInTurn(fields); }}, {this, warn}));
}

void FTUESystem::OnUserTypeChanged(UserType type)
{
    // Sent without callbacks, so neither success nor failure is handled here. The type goes out as
    // its number.
    Post(GetRootUrl(), UserInfoData{"type", static_cast<int>(type)});
}

}
