#pragma once

#include <memory>
#include <optional>
#include <string>

#include "standin/speech/recording.h"

struct ps_decoder_s;

namespace Moonpebble::StandIn
{

/// Judges a recording by how much worse the wanted words explain it than any sounds, or any everyday word, would.
/// It cannot tell "cat" from "hat". One thread at a time.
class SpeechScorer
{
public:
    struct Verdict
    {
        /// From 0 to 100.
        double Score = 0;
        std::string Transcription;
    };

    /// Loads the model, which takes a moment; throws when it is missing.
    SpeechScorer();

    /// Fails when the dictionary lacks one of the words.
    Result<Verdict> Score(const Recording& recording, const std::string& phrase);

private:
    void DefineGrammar(const char* name, const std::string& rule);
    /// The log-likelihood of the grammar's best path; none when no path reaches the end.
    std::optional<double> Decode(const char* grammar, const std::vector<std::int16_t>& samples);

    std::unique_ptr<ps_decoder_s, int (*)(ps_decoder_s*)> _decoder;
};

}
