#include "server/requests/base_response.h"

#include <fmt/format.h>

#include "host/core/log.h"
#include "host/json/mapping.h"

namespace Moonpebble
{

JSON_RECORD(BaseResponseWithoutData, message, statusCode, status)

void BaseResponseWithData::LogParseError(const std::string& typeName, const std::string& error) const
{
    Log::Error(fmt::format("Parse {0} to {1} error {2}", JsonData, typeName, error));
}

}
