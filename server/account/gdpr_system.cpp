/*
 * Posts the consent choices to the `consent` link and reads the stored answer back from the same
 * link with a get request.
 */
#include "server/account/gdpr_system.h"

#include "host/json/mapping.h"

namespace Moonpebble
{

JSON_RECORD(GDPRReguestData, deviceIP, userSignedConsent, dataCollectConsent)
JSON_RECORD(GDPRResponseData, cognitoId, userSignedConsent)

void GDPRSystem::SendUserConsent(const GDPRReguestData& model, Callback<> callback, ErrorCallback error)
{
    Post(GetLink("consent"), model, Unread(std::move(callback), std::move(error)));
}

void GDPRSystem::GetConfirmation(Callback<const GDPRResponseData&> callback, ErrorCallback error)
{
    Get(GetLink("consent"), Parsed(std::move(callback), std::move(error)));
}

}
