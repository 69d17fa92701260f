/*
 * Posts log messages together with the user's id and the name of their type. The static
 * `MessageLog` goes through the instance that `OnCreated` has put in the singleton slot, so one
 * has to be created before the first message.
 */
#include "server/services/log_server.h"

#include "host/core/services.h"
#include "host/json/mapping.h"
#include "host/text/enum_names.h"
#include "server/requests/model_client_server_constants.h"

namespace Moonpebble
{

struct LogRequestModel
{
    std::string appUserId;
    std::string type;
    std::string message;
};

JSON_RECORD(LogRequestModel, appUserId, type, message)

void LogServer::MessageLog(ETypeMessage typeMessage, std::string message)
{
    SingletonRef<LogServer>()->SendMessageLog(typeMessage, std::move(message));
}

void LogServer::OnCreated()
{
    SingletonRef<LogServer>() = this;
}

void LogServer::SendMessageLog(ETypeMessage typeMessage, std::string message)
{
    using namespace ModelClientServerConstants;
    Post(API_GETEWAY_WITH_EMPTY_ROOT() + URI_LOG_PREFIX,
         LogRequestModel{UserId(), EnumName(typeMessage), std::move(message)});
}

}
