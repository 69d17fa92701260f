#include "standin/speech/speech_scorer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <pocketsphinx.h>
#include <sphinxbase/err.h>
#include <sphinxbase/jsgf.h>

#include "host/files/files.h"
#include "host/text/strings.h"

namespace Moonpebble::StandIn
{
namespace
{

constexpr char PHONES[] = "AA AE AH AO AW AY B CH D DH EH ER EY F G HH IH IY JH K L M N NG OW OY P R S SH T TH UH UW V "
                          "W Y Z ZH";
constexpr char EVERYDAY_WORDS[] =
    "apple baby ball banana bed bird blue boat book bread cake car cat chair cheese cow dog door duck egg elephant "
    "fish five flower frog green hand happy hello horse house juice lion milk monkey moon mother mouse no nose one "
    "orange pig rabbit rain red sheep shoe star sun table three tiger train tree two water window yellow yes";

/// Slowed down, a child sounds like the grown-ups on whom the model was trained: at three quarters of its speed, a
/// voice 500 cents higher is theirs again. A slowed sound is heard a second time, and must be explained by a clearer
/// margin, so that the second chance does not let other words through.
struct Speed
{
    double Factor;
    double StricterBy;
};
constexpr Speed SPEEDS[]{{1.0, 0}, {0.75, 4}};
/// Where the voice stands less far above the room's noise, it is the noise that keeps a word from being heard, not the
/// pitch, and the second hearing would only let other words through.
constexpr double SLOWED_ABOVE_NOISE_DB = 15;
/// The score at which the app lets a word pass, and the distance that scores it where the voice stands well above the
/// room's noise.
constexpr double APP_PASS_SCORE = 21;
constexpr double PASSING_DISTANCE = 24;
/// In a noisier room the free sounds explain the noise left in a word better than any word does, and the right word
/// passes at a greater distance. Under a television as loud as the voice, other words pass more often too: a child in a
/// noisy room had better pass too easily than never.
constexpr double QUIET_ROOM_DB = 15;
constexpr double PASSING_DISTANCE_PER_DB = 2.5;

/// From the distance by which the wanted words explain the sound worse than their rivals, a frame on average.
double ScoreOf(double distance, double signalToNoise, const Speed& speed)
{
    const double passing =
        PASSING_DISTANCE - speed.StricterBy + PASSING_DISTANCE_PER_DB * std::max(0.0, QUIET_ROOM_DB - signalToNoise);
    return 100 - (100 - APP_PASS_SCORE) * distance / passing;
}

/// A decoder that leaves the scores of the model's sounds for each utterance in `heardFolder`, when one is given.
/// Every sound is scored in every frame, so that the best paths of two grammars over one sound can be compared.
std::unique_ptr<ps_decoder_t, int (*)(ps_decoder_t*)> Load(const char* heardFolder)
{
    // The recording comes without most of the room's steady noise; the model's own noise removal takes what is left
    // out of its filter bank.
    err_set_logfp(nullptr);
    cmd_ln_t* settings = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", MOONPEBBLE_SPEECH_MODELS "/en-us/en-us", "-dict",
                                     MOONPEBBLE_SPEECH_MODELS "/en-us/cmudict-en-us.dict", "-compallsen", "yes",
                                     "-bestpath", "no", "-remove_silence", "no", "-remove_noise", "yes", "-beam",
                                     "1e-80", "-pbeam", "1e-80", "-wbeam", "1e-60", nullptr);
    if (heardFolder)
        cmd_ln_set_str_r(settings, "-senlogdir", heardFolder);
    std::unique_ptr<ps_decoder_t, int (*)(ps_decoder_t*)> decoder(ps_init(settings), ps_free);
    cmd_ln_free_r(settings);
    if (!decoder)
        throw std::runtime_error("The speech model cannot be loaded from " MOONPEBBLE_SPEECH_MODELS);
    return decoder;
}

void DefineGrammar(ps_decoder_t* decoder, const char* name, const std::string& rule)
{
    const std::string text = "#JSGF V1.0; grammar speech; public <speech> = " + rule + ";";
    const std::unique_ptr<jsgf_t, void (*)(jsgf_t*)> grammar(jsgf_parse_string(text.c_str(), nullptr),
                                                             jsgf_grammar_free);
    if (!grammar)
        throw std::runtime_error("The grammar does not parse: " + rule);
    const std::unique_ptr<fsg_model_t, int (*)(fsg_model_t*)> model(
        jsgf_build_fsg(grammar.get(), jsgf_get_public_rule(grammar.get()), ps_get_logmath(decoder),
                       cmd_ln_float32_r(ps_get_config(decoder), "-lw")),
        fsg_model_free);
    if (ps_set_fsg(decoder, name, model.get()) < 0)
        throw std::runtime_error("The grammar is refused: " + rule);
}

/// The log-likelihood of the best path of the last utterance; none when no path reaches the end.
std::optional<double> BestPath(ps_decoder_t* decoder)
{
    int32 score = 0;
    return ps_get_hyp(decoder, &score) ? std::optional<double>(score) : std::nullopt;
}

/// What can be spoken of a text, and so be written into a grammar.
std::vector<std::string> WordsOf(const std::string& phrase)
{
    std::string letters = Strings::ToLower(phrase);
    std::ranges::replace_if(
        letters, [](char c) { return (c < 'a' || c > 'z') && c != '\''; }, ' ');
    std::vector<std::string> words = Strings::Split(letters, ' ');
    std::erase(words, "");
    return words;
}

}

SpeechScorer::SpeechScorer() : _listener(nullptr, ps_free), _judge(nullptr, ps_free)
{
    std::string folder = (std::filesystem::temp_directory_path() / "moonpebble-speech-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("No folder can be made for the speech scores in " + folder);
    _heard = folder;
    _listener = Load(_heard.c_str());
    _judge = Load(nullptr);

    std::vector<std::string> sounds;
    for (const std::string& phone : Strings::Split(PHONES, ' '))
        ps_add_word(_judge.get(), sounds.emplace_back("phone_" + phone).c_str(), phone.c_str(), FALSE);
    DefineGrammar(_judge.get(), "loop", "(" + Strings::Join(sounds, " | ") + ")+");
    DefineGrammar(_judge.get(), "choice", Strings::Replace(EVERYDAY_WORDS, " ", " | "));
}

SpeechScorer::~SpeechScorer()
{
    _listener.reset();
    (void)Files::Delete(_heard);
}

Result<SpeechScorer::Verdict> SpeechScorer::Score(const Recording& recording, const std::string& phrase)
{
    const std::vector<std::string> words = WordsOf(phrase);
    std::vector<std::string> pronunciations;
    for (const std::string& word : words)
        if (const std::unique_ptr<char, void (*)(void*)> phones{ps_lookup_word(_listener.get(), word.c_str()),
                                                                ckd_free})
            pronunciations.emplace_back(phones.get());
    if (words.empty() || pronunciations.size() != words.size())
        return Failure{"The dictionary lacks \"" + phrase + "\""};
    DefineGrammar(_listener.get(), "wanted", Strings::Join(words, " "));

    Verdict verdict{.Transcription = Strings::ToLower(Strings::Join(pronunciations, " "))};
    std::optional<double> heardAboveNoise;
    for (const Speed& speed : SPEEDS)
    {
        if (speed.Factor < 1 && heardAboveNoise && *heardAboveNoise < SLOWED_ABOVE_NOISE_DB)
            break;
        const Utterance utterance = recording.Utterance(speed.Factor);
        if (utterance.Samples.empty())
            continue;
        heardAboveNoise = heardAboveNoise.value_or(utterance.SignalToNoise);
        const std::optional<Likelihoods> heard = Hear(utterance.Samples);
        if (!heard)
            continue;
        const double distance = (heard->Rivals - 2 * heard->Wanted) / heard->Frames;
        verdict.Score = std::clamp(ScoreOf(distance, utterance.SignalToNoise, speed), verdict.Score, 100.0);
    }
    return verdict;
}

std::optional<SpeechScorer::Likelihoods> SpeechScorer::Hear(const std::vector<std::int16_t>& samples)
{
    // Each recording is a stream of its own, so that the model's estimate of the noise owes nothing to the one before.
    ps_set_search(_listener.get(), "wanted");
    ps_start_stream(_listener.get());
    ps_start_utt(_listener.get());
    ps_process_raw(_listener.get(), samples.data(), samples.size(), FALSE, TRUE);
    ps_end_utt(_listener.get());
    const std::optional<double> wanted = BestPath(_listener.get());
    const int frames = ps_get_n_frames(_listener.get());
    // Starting the next utterance closes the file of this one's scores.
    ps_start_utt(_listener.get());
    ps_end_utt(_listener.get());

    std::vector<Files::Path> files = Files::FilesIn(_heard);
    const auto removeFiles = [&] {
        for (const Files::Path& file : files)
            (void)Files::Delete(file);
    };
    if (!wanted || files.empty())
    {
        removeFiles();
        return std::nullopt;
    }
    // The other file is the empty utterance's.
    const Files::Path& scoresFile =
        *std::ranges::max_element(files, {}, [](const Files::Path& file) { return std::filesystem::file_size(file); });
    const std::unique_ptr<FILE, int (*)(FILE*)> scores(std::fopen(scoresFile.c_str(), "rb"), std::fclose);
    removeFiles();
    if (!scores)
        throw std::runtime_error("The speech scores cannot be read back from " + scoresFile.string());

    Likelihoods likelihoods{.Wanted = *wanted, .Frames = std::max(frames, 1)};
    for (const char* grammar : {"loop", "choice"})
    {
        std::rewind(scores.get());
        ps_set_search(_judge.get(), grammar);
        ps_decode_senscr(_judge.get(), scores.get());
        likelihoods.Rivals += BestPath(_judge.get()).value_or(*wanted);
    }
    return likelihoods;
}

}
