#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/core/type_name.h"
#include "host/json/json.h"

namespace Moonpebble::inline Backend
{

/// The reply to every request of the newer services.
struct BaseResponseWithData
{
    /// 0 when no reply arrived.
    int HttpStatus = 0;
    /// Empty when the request failed.
    std::string JsonData;
    /// Empty when it succeeded.
    std::string Error;

    bool IsSuccess() const { return Error.empty(); }

    /// None when the request failed, and, with an error line, when the body is not a `T`.
    template <class T>
    std::optional<T> GetParsedData(Json::Mapping mapping = Json::Mapping::Fields) const
    {
        if (!IsSuccess())
            return std::nullopt;
        auto record = Json::Read<T>(JsonData, mapping);
        if (record)
            return std::move(*record);
        LogParseError(TypeName<T>(), record.Error());
        return std::nullopt;
    }

private:
    void LogParseError(const std::string& typeName, const std::string& error) const;
};

/// The reply to the contact form and to a star save.
struct BaseResponseWithoutData
{
    std::string message;
    std::int64_t statusCode = 0;
    std::string status;
};

}
