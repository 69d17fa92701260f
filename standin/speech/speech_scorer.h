#pragma once

#include <filesystem>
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
    SpeechScorer(const SpeechScorer&) = delete;
    SpeechScorer& operator=(const SpeechScorer&) = delete;
    ~SpeechScorer();

    /// Fails when the dictionary lacks one of the words.
    Result<Verdict> Score(const Recording& recording, const std::string& phrase);

private:
    using Decoder = std::unique_ptr<ps_decoder_s, int (*)(ps_decoder_s*)>;

    struct Likelihoods
    {
        double Wanted = 0;
        double Rivals = 0;
        int Frames = 0;
    };

    /// How well the wanted words and their rivals explain the sound; none when the wanted words cannot.
    std::optional<Likelihoods> Hear(const std::vector<std::int16_t>& samples);

    /// `_listener` works out how well each of the model's sounds fits each frame, which is most of the work, and
    /// leaves that in `_heard`, from which `_judge` finds the rivals' best paths.
    std::filesystem::path _heard;
    Decoder _listener;
    Decoder _judge;
};

}
