#pragma once

#include <memory>

#include "standin/https/certificates.h"
#include "standin/servers.h"

namespace Moonpebble::StandIn
{

/// The stand-in behind real HTTPS on 127.0.0.1. It serves on its own threads for as long as it lives.
class HttpsServer
{
public:
    /// Port 0 in the options takes any free one. Throws when the port is taken or the certificates are unusable.
    HttpsServer(Options options, const Certificates& certificates);
    ~HttpsServer();

    Servers& Handlers();
    /// Connections made to it so far.
    std::size_t ConnectionsAccepted() const;

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

}
