/*
 * Declares the consent request, its reply and the system that sends one and fetches the other.
 * Callers can depend on the interface alone, since the implementation adds no public methods of
 * its own.
 */
#pragma once

#include <optional>
#include <string>

#include "server/requests/base_request_api_system.h"

namespace Moonpebble::inline Backend
{

struct GDPRReguestData
{
    /// Goes out as null when it was never set.
    std::optional<std::string> deviceIP;
    // Both consents start as false, so a model that nobody filled in grants nothing.
    bool userSignedConsent = false;
    bool dataCollectConsent = false;
};

struct GDPRResponseData
{
    std::string cognitoId;
    bool userSignedConsent = false;
};

/// Records and reads the parent's privacy consent.
class IGDPRSystem
{
public:
    virtual ~IGDPRSystem() = default;

    virtual void SendUserConsent(const GDPRReguestData& model, Callback<> callback = {},
                                 Callback<const std::string&> error = {}) = 0;
    // The reply callback has no default here, unlike in `SendUserConsent`, because the reply is
    // the purpose of the call.
    virtual void GetConfirmation(Callback<const GDPRResponseData&> callback,
                                 Callback<const std::string&> error = {}) = 0;
};

class GDPRSystem final : public BaseRequestApiSystem, public IGDPRSystem
{
public:
    void SendUserConsent(const GDPRReguestData& model, Callback<> callback = {}, ErrorCallback error = {}) override;
    void GetConfirmation(Callback<const GDPRResponseData&> callback, ErrorCallback error = {}) override;
};

}
