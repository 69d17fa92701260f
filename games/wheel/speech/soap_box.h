#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/bytes.h"
#include "host/core/routine.h"

/// The client of the service that scores a spoken word.
namespace Moonpebble::inline Pages::SoapBox
{

struct Respond
{
    struct Result
    {
        std::string category;
        float hypothesis_score = 0;
        std::string word, target_transcription;
        float duration = 0;
    };

    std::string user_id, server_id;
    std::vector<Result> results;
    std::string language_code, result_id, time;

    /// The first result's, from 0 to 100; halves go to the even neighbour.
    int Score() const;
    bool IsPass() const;
};

/// Calls back once, with no record when the service fails. When the routine is ended first, there is no call.
Routine Analyse(Bytes data, std::string word, Callback<std::optional<Respond>> callBack);

}
