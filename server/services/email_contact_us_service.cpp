/*
 * Posts a contact message as JSON, along with the user's identification and the app's version.
 * `SendEmail` fills the record and sends it; once the response is in, `ReadReply` turns it into
 * the one reply type that `done` receives, whether the request failed, the body was unreadable or
 * all went well.
 */
#include "server/services/email_contact_us_service.h"

#include "host/core/log.h"
#include "host/device/device.h"
#include "host/json/mapping.h"
#include "host/net/http_client.h"
#include "server/requests/base_request_api_system.h"
#include "server/requests/model_client_server.h"

namespace Moonpebble
{

using BaseUserData = Identification;

struct EmailContactData : BaseUserData
{
    std::string appVersion;
    std::string msgaddress;
    std::string userName;
    std::string msgText;
    std::string msgSubject;
};

JSON_RECORD(EmailContactData, appUserID, productID, deviceID, appVersion, msgaddress, userName, msgText, msgSubject)

namespace
{

BaseResponseWithoutData ReadReply(const HttpResponse& response)
{
    if (response.Failed())
    {
        Log::Error("isHttpError:" + response.Error);
        return {.statusCode = response.Status};
    }
    Log::Error("response: " + response.Body);
    auto reply = Json::Read<BaseResponseWithoutData>(response.Body);
    // The request got through but its body is no valid reply: the parser's error becomes the
    // message, and the status keeps its default.
    if (!reply)
        return {.message = reply.Error()};
    // This replaces any status that the body itself gave.
    reply->statusCode = 200;
    return *reply;
}

}

std::string EmailContactUsService::GetUrl()
{
    return ModelClientServerConstants::API_GATEWAY() + ModelClientServerConstants::CONTACT_US_EMAIL_API;
}

void EmailContactUsService::SendEmail(std::string subject, std::string messageAddress, std::string userName,
                                      std::string messageText, Callback<const BaseResponseWithoutData&> done)
{
    // The values have to follow the order of the members, base first. Most are strings, so two
    // swapped ones would still compile; note that the subject is the first parameter but the last
    // member.
    const EmailContactData emailData{BaseUserData::Current(),   Service<Device>().Application().Version,
                                     std::move(messageAddress), std::move(userName),
                                     std::move(messageText),    std::move(subject)};
    Service<HttpClient>().Send(BaseRequestApiSystem::JsonPost(GetUrl(), Json::Write(emailData)),
                               {this, [done](const HttpResponse& response) { done(ReadReply(response)); }});
}

}
