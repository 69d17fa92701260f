#include "server/requests/model_client_server.h"

#include "host/core/services.h"
#include "host/device/device.h"
#include "host/json/mapping.h"
#include "server/user/product_id.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble
{

JSON_RECORD(SignedItem, isSigned, date)
JSON_RECORD(Progress, userScore, actualStars)
JSON_RECORD(OperatorItem, operatorType, siteID)
JSON_RECORD(Identification, productID, deviceID, appUserID)
JSON_DERIVED(AccountReply, Identification, userType)

JSON_RECORD(AppLaunchRequestParams, productID, deviceID, ipAddress, appUserID, appVersion, platform, deviceModel,
            deviceOS)
JSON_DERIVED(GetAppUserByIDRequestParams, Identification)
JSON_RECORD(ChangeLanguageRequestParams, productID, productIDNew, deviceID, appUserID)
JSON_DERIVED(SignUpRequestParams, Identification, registrationType, email, password)
JSON_RECORD(LogInIAPRequestParams, token, productID, deviceID, appUserID, registrationType, email, password)
JSON_RECORD(LogInAlternativeRequestParams, token, productID, deviceID, appUserID, operatorName, siteID, MSISDN)
JSON_DERIVED(ForgotPasswordRequestParams, Identification, email)
JSON_DERIVED(LogOutRequestParams, Identification)
JSON_DERIVED(SaveUserLegalSignedDataRequestParams, Identification, isLegalSigned)
JSON_DERIVED(SaveUserAgeOptInRequestParams, Identification, isAdult)
JSON_DERIVED(IsEmailValidatedRequestParams, Identification)
JSON_DERIVED(ResendValidationEmailRequestParams, Identification)
JSON_DERIVED(UpdateUserTypeRequestParams, Identification, userType)
JSON_RECORD(BigDataRequestParams, deviceID, appUserID, sessionID, timestamp, platform, data)

JSON_DERIVED(AppLaunchResponseData, Identification, sessionID, userType, type, operatorsList, legal, ageOptIn,
             signUpProcess, contentVersion, currentDateMs, currentDate, progress, country)
JSON_DERIVED(GetAppUserByIDResponseData, AccountReply, operatorsList, registeredOperatorName, msisdn, email, legal,
             ageOptIn, signUpProcess)
JSON_DERIVED(ChangeLanguageResponseData, Identification, isSucceeded, failureReason)
JSON_DERIVED(SignUpResponseData, AccountReply, isSucceeded, failureReason)
JSON_DERIVED(LogInIAPResponseData, AccountReply, token, isSucceeded, failureReason)
JSON_DERIVED(LogInAlternativeResponseData, AccountReply, token, legal, ageOptIn, signUpProcess, isSucceeded,
             failureReason)
JSON_DERIVED(ForgotPasswordResponseData, AccountReply, email, isEmailWasSent)
JSON_DERIVED(LogOutResponseData, Identification, isSucceeded)
JSON_DERIVED(SaveUserDataResponseData, AccountReply, isSucceeded)
JSON_DERIVED(IsEmailValidatedResponseData, AccountReply, isValidated, failureReason)
JSON_RECORD(BigDataResponseData, isInfoUploaded, message)

Identification Identification::Current()
{
    return {ProductId::Full(), Service<Device>().UniqueId(), UserDataManager::Instance()->appUserID()};
}

}
