/*
 * Asks the server which content versions it offers for an environment and passes the parsed list
 * to the caller.
 */
#include "server/services/content_versioning_system.h"

#include "host/json/mapping.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"
#include "server/requests/model_client_server_constants.h"

namespace Moonpebble
{

JSON_RECORD(AvailableContentDataItem, version_id, creation_date_ms, creation_date)

void ContentVersioningSystem::GetAvailableContent(EnvType envType, Callback<const AvailableContentData&> callback)
{
    using namespace ModelClientServerConstants;
    using Items = std::vector<AvailableContentDataItem>;

    // Despite its name, the server takes the user's id in "client_version".
    const Url::Fields query{{"client_version", UserId()}, {"content_env", Strings::ToLower(EnumName(envType))}};
    const auto answer = [callback](const BaseResponseWithData& reply) {
        // A reply without a readable list becomes an empty one, so the callback is still called
        // but cannot tell a failure from an offer of nothing.
        callback({reply.GetParsedData<Items>().value_or(Items())});
    };
    Get(API_GETEWAY_WITH_EMPTY_ROOT() + AVAILABLE_CONTENTS, query, {this, answer});
}

}
