#pragma once

#include <mutex>

#include "standin/call.h"
#include "standin/servers.h"
#include "standin/speech/speech_scorer.h"

namespace Moonpebble::StandIn
{

class SpeechServer
{
public:
    std::optional<Response> Serve(const Call& call, TimePoint now);

private:
    std::mutex _mutex;
    /// Loaded by the first recording: most runs never send one.
    std::optional<SpeechScorer> _scorer;
    int _results = 0;
};

}
