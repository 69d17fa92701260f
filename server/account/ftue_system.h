#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "server/requests/base_request_api_system.h"
#include "server/user/registration_data_info.h"
#include "server/user/user_type.h"

namespace Moonpebble::inline Backend
{

BOOST_DEFINE_ENUM_CLASS(StatusCodeType, NO_ERROR, VERIFICARION_CODE_NOT_CORRECT, VERIFICATION_CODE_EXPIRED,
                        EMAIL_NOT_EXISTS, USER_ALREADY_REGISTERED)

/// The server's refusals come as successful replies with a status other than 0.
struct BaseFtueDataResponse
{
    int status = 0;

    StatusCodeType ErrorCode() const { return static_cast<StatusCodeType>(status); }
    bool IsSuccess() const { return status == 0; }
};

struct LoginDataResponse : BaseFtueDataResponse
{
    bool logInSuccessful = false;
    bool signInSuccessful = false;
    std::string userId;
};

struct ValidCodeData : BaseFtueDataResponse
{};

struct CommonServerResponse : BaseFtueDataResponse
{};

struct UserInfoData
{
    std::string field;
    std::variant<std::string, int, std::vector<std::string>> value;
};

/// The account calls of the first-time flow. `error` hears of a failed request and of a reply that cannot be read.
class IFTUESystem
{
public:
    using LoginCallback = Callback<const LoginDataResponse&>;

    virtual ~IFTUESystem() = default;

    /// Has the server e-mail a code.
    virtual void SendEmailToVerification(const std::string& email, LoginCallback callback,
                                         Callback<const std::string&> error) = 0;
    virtual void VerificationCode(const std::string& code, Callback<const ValidCodeData&> callback,
                                  Callback<const std::string&> error = {}) = 0;
    /// Without a verification code the address is one that the social network vouched for.
    virtual void SignIn(const std::string& email, bool useVerificationCode, LoginCallback callback,
                        Callback<const std::string&> error) = 0;
    virtual void Login(const std::string& email, LoginCallback callback, Callback<const std::string&> error) = 0;
    /// Succeeds when the server knows the address.
    virtual void VerificationEmail(const std::string& email, Callback<> callback,
                                   Callback<const std::string&> error) = 0;
    /// Gender, age and films, one after the other, until one fails.
    virtual void SendUserInfo(const RegistrationDataInfo& record) = 0;
};

/// It also tells the server of every change of the user type.
class FTUESystem final : public BaseRequestApiSystem, public IFTUESystem
{
public:
    void Begin() override;

    void SendEmailToVerification(const std::string& email, LoginCallback callback, ErrorCallback error) override;
    void VerificationCode(const std::string& code, Callback<const ValidCodeData&> callback,
                          ErrorCallback error = {}) override;
    void SignIn(const std::string& email, bool useVerificationCode, LoginCallback callback,
                ErrorCallback error) override;
    void Login(const std::string& email, LoginCallback callback, ErrorCallback error) override;
    void VerificationEmail(const std::string& email, Callback<> callback, ErrorCallback error) override;
    void SendUserInfo(const RegistrationDataInfo& record) override;

private:
    static std::string GetRootUrl() { return GetLink(); }
    static std::string GetAppuserEmailUrl(const std::string& email);

    void PostEmail(std::string_view prefix, const std::string& email, LoginCallback callback, ErrorCallback error);
    void SendInTurn(std::deque<UserInfoData> fields);
    void OnUserTypeChanged(UserType type);
};

}
