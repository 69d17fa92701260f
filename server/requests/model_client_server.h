#pragma once

#include <string>
#include <vector>

#include "server/requests/model_client_server_constants.h"
#include "server/user/user_type.h"

namespace Moonpebble::inline Backend
{

/// The records of the account server's older calls. Each request names its `Response`; an `int` flag is 1 for yes.
inline namespace ModelClientServer
{

using ModelClientServerConstants::ErrorType;
using ModelClientServerConstants::RegistrationType;

struct SignedItem
{
    int isSigned = 0;
    std::string date;
};

struct Progress
{
    int userScore = 0;
    /// The stars now standing in the juice bar.
    int actualStars = 0;
};

struct OperatorItem
{
    std::string operatorType;
    int siteID = 0;
};

/// Whom a request or a reply is about.
struct Identification
{
    std::string productID;
    std::string deviceID;
    std::string appUserID;

    /// The full product id, this device and the stored user: `SignUpRequestParams request{Identification::Current()}`.
    static Identification Current();
};

struct Consents
{
    SignedItem legal;
    SignedItem ageOptIn;
    SignedItem signUpProcess;
};

struct Outcome
{
    int isSucceeded = 0;
    ErrorType failureReason = ErrorType::NO_ERROR;
};

struct AccountReply : Identification
{
    /// Only logged. The type that drives the app is `type` of the launch reply.
    int userType = 0;
};

struct AppLaunchResponseData : AccountReply, Consents
{
    std::string sessionID;
    UserType type = UserType::Guest;
    std::vector<OperatorItem> operatorsList;
    std::string contentVersion;
    std::string currentDateMs;
    std::string currentDate;
    Progress progress;
    std::string country;
};

struct AppLaunchRequestParams : Identification
{
    using Response = AppLaunchResponseData;

    std::string ipAddress;
    std::string appVersion;
    std::string platform;
    std::string deviceModel;
    std::string deviceOS;
};

struct GetAppUserByIDResponseData : AccountReply, Consents
{
    int operatorsList = 0;
    std::string registeredOperatorName;
    std::string msisdn;
    std::string email;
};

struct GetAppUserByIDRequestParams : Identification
{
    using Response = GetAppUserByIDResponseData;
};

struct ChangeLanguageResponseData : Identification, Outcome
{};

struct ChangeLanguageRequestParams : Identification
{
    using Response = ChangeLanguageResponseData;

    std::string productIDNew;
};

struct SignUpResponseData : AccountReply, Outcome
{};

struct SignUpRequestParams : Identification
{
    using Response = SignUpResponseData;

    RegistrationType registrationType = RegistrationType::UNKNOWN;
    std::string email;
    std::string password;
};

struct LogInIAPResponseData : AccountReply, Outcome
{
    std::string token;
};

struct LogInIAPRequestParams : Identification
{
    using Response = LogInIAPResponseData;

    std::string token;
    RegistrationType registrationType = RegistrationType::UNKNOWN;
    std::string email;
    std::string password;
};

struct LogInAlternativeResponseData : AccountReply, Consents, Outcome
{
    std::string token;
};

struct LogInAlternativeRequestParams : Identification
{
    using Response = LogInAlternativeResponseData;

    std::string token;
    std::string operatorName;
    int siteID = 0;
    std::string MSISDN;
};

struct ForgotPasswordResponseData : AccountReply
{
    std::string email;
    int isEmailWasSent = 0;
};

struct ForgotPasswordRequestParams : Identification
{
    using Response = ForgotPasswordResponseData;

    std::string email;
};

struct LogOutResponseData : Identification
{
    int isSucceeded = 0;
};

struct LogOutRequestParams : Identification
{
    using Response = LogOutResponseData;
};

struct SaveUserDataResponseData : AccountReply
{
    int isSucceeded = 0;
};

struct SaveUserLegalSignedDataRequestParams : Identification
{
    using Response = SaveUserDataResponseData;

    int isLegalSigned = 0;
};

struct SaveUserAgeOptInRequestParams : Identification
{
    using Response = SaveUserDataResponseData;

    int isAdult = 0;
};

// The server knows these too; no page sends them.

struct IsEmailValidatedResponseData : AccountReply
{
    int isValidated = 0;
    ErrorType failureReason = ErrorType::NO_ERROR;
};

struct IsEmailValidatedRequestParams : Identification
{
    using Response = IsEmailValidatedResponseData;
};

struct ResendValidationEmailRequestParams : Identification
{};

struct UpdateUserTypeRequestParams : Identification
{
    int userType = 0;
};

struct BigDataResponseData
{
    bool isInfoUploaded = false;
    std::string message;
};

struct BigDataRequestParams
{
    using Response = BigDataResponseData;

    std::string deviceID;
    std::string appUserID;
    std::string sessionID;
    std::string timestamp;
    std::string platform;
    std::string data;
};

}

}
