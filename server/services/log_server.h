#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "server/requests/base_request_api_system.h"

namespace Moonpebble::inline Backend
{

BOOST_DEFINE_ENUM_CLASS(ETypeMessage, Log, Error)

/// Posts a log message for the user to the account server.
class LogServer final : public BaseRequestApiSystem
{
public:
    /// Through the one created last.
    static void MessageLog(ETypeMessage typeMessage, std::string message);

    void OnCreated() override;
    void SendMessageLog(ETypeMessage typeMessage, std::string message);
};

}
