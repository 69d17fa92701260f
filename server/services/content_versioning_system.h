/*
 * Describes the content versions on offer and the asynchronous call that fetches them: callers
 * depend on the interface, and the class behind it sends the request through its base.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/environments/app_settings_data.h"
#include "server/requests/base_request_api_system.h"

namespace Moonpebble::inline Backend
{

struct AvailableContentDataItem
{
    std::string version_id;
    // A signed 32-bit count of milliseconds would overflow after about 25 days, hence the 64 bits.
    std::int64_t creation_date_ms = 0;
    std::string creation_date;
};

struct AvailableContentData
{
    std::vector<AvailableContentDataItem> Items;
};

class IContentVersioningSystem
{
public:
    virtual ~IContentVersioningSystem() = default;

    /// The content versions that the server offers for an environment; none after a failure.
    virtual void GetAvailableContent(EnvType envType, Callback<const AvailableContentData&> callback) = 0;
};

class ContentVersioningSystem final : public BaseRequestApiSystem, public IContentVersioningSystem
{
public:
    void GetAvailableContent(EnvType envType, Callback<const AvailableContentData&> callback) override;
};

}
