#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/core/result.h"

namespace Moonpebble::StandIn
{

struct Recording
{
    static constexpr int RECOGNISER_RATE = 16000;

    /// Takes 16-bit PCM with the plain 44-byte header, and mixes its channels.
    static Result<Recording> FromWav(std::string_view file);

    double Seconds() const { return static_cast<double>(Samples.size()) / Rate; }

    /// The spoken stretch at the recogniser's rate, played at `speed`; empty when nothing is loud or voiced.
    std::vector<std::int16_t> Utterance(double speed) const;

    int Rate = 0;
    std::vector<float> Samples;
};

}
