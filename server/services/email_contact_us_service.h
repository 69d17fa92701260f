#pragma once

#include <string>

#include "host/core/callback.h"
#include "server/requests/base_response.h"

namespace Moonpebble::inline Backend
{

/// Sends the settings page's contact form.
class EmailContactUsService : public Tracked
{
public:
    static std::string GetUrl();

    /// `done` gets the status 200 for any success, else the failing status: 0 when no reply could be read.
    void SendEmail(std::string subject, std::string messageAddress, std::string userName, std::string messageText,
                   Callback<const BaseResponseWithoutData&> done);
};

}
