#pragma once

#include "host/device/device.h"
#include "server/outbox/outbox.h"
#include "server/user/user_data_manager.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{

/// The user "u7" on the device "d1", with the QA servers and an open outbox.
class AccountServerTest : public HostTest
{
protected:
    AccountServerTest()
    {
        Provide<Device>(Device::Options{.Facts = {.UniqueId = "d1"}, .Application = {.Version = "2.0"}});
        UserDataManager::Instance()->SetAppUserID("u7");
        Service<AccountOutbox>().Open();
    }

    /// Lets the requests finish, and tells them with the gateway left out.
    std::vector<std::string> Traffic()
    {
        static constexpr std::string_view GATEWAY = "https://qa.api.test/appuser/";
        RunFrames(5);
        std::vector<std::string> lines = Network.TakeLines();
        for (std::string& line : lines)
            if (const std::size_t at = line.find(GATEWAY); at != std::string::npos)
                line.erase(at, GATEWAY.size());
        return lines;
    }

    /// A callback that keeps what it is given.
    template <class T>
    auto Into(std::vector<T>& received)
    {
        return Callback<const T&>(this, [&received](const T& value) { received.push_back(value); });
    }
};

}
