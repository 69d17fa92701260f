#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/core/result.h"

namespace Moonpebble::StandIn
{

/// What the recogniser hears of a recording.
struct Utterance
{
    std::vector<std::int16_t> Samples;
    /// How much louder the spoken stretch is than the room's noise, in decibels.
    double SignalToNoise = 0;
};

struct Recording
{
    static constexpr int RECOGNISER_RATE = 16000;

    /// Takes 16-bit PCM with the plain 44-byte header, and mixes its channels.
    static Result<Recording> FromWav(std::string_view file);

    double Seconds() const { return static_cast<double>(Samples.size()) / Rate; }

    /// The spoken stretch at the recogniser's rate, played at `speed`; empty when no voice speaks in it.
    StandIn::Utterance Utterance(double speed) const;

    int Rate = 0;
    std::vector<float> Samples;
};

}
