// The speech scorer in the rooms where children play: words spoken by synthetic voices, mixed with a quiet room's
// noise, a television's steady background and a child's higher pitch, and sounds that are no words at all.
//
// The scorer was tuned on the tuning voices and words; the aims are checked on the others. MOONPEBBLE_WHOLE=1 scores
// every held-out word in place of a sample, and MOONPEBBLE_SPEECH_TUNING=1 prints the tuning set's figures instead.

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "host/files/files.h"
#include "host/text/strings.h"
#include "standin/speech/speech_scorer.h"
#include "tests/support/temporary_folder.h"

namespace Moonpebble::StandIn
{
namespace
{

constexpr double PASS = 21;
constexpr int RATE = 44100;
constexpr double LEAD_SECONDS = 0.5;
constexpr double TAIL_SECONDS = 1;
constexpr int WORKERS = 4;
/// A child close to the phone, and one further away.
constexpr int PEAKS[]{-3, -9};

// The app's words.
constexpr char WORDS[] =
    "dog cat duck pig cow horse sheep rabbit monkey elephant fish whale crab octopus dolphin shark turtle shell "
    "penguin "
    "apple banana orange lemon grapes strawberry cherries pear watermelon bread cheese cake cookie pizza carrot egg "
    "milk corn ball kite balloon drum robot guitar puzzle present trumpet car bus train boat airplane bicycle tractor "
    "rocket helicopter sun moon star cloud rainbow tree flower leaf mushroom hat shoe socks dress coat scarf gloves "
    "crown shirt house bed chair door key book clock candle umbrella";

struct Voice
{
    const char* Name;
    /// Speaks `{}` into said.wav.
    const char* Command;
    bool HeldOut;
};

constexpr Voice VOICES[]{
    {"flite slt", "flite -voice slt -t '{}' -o said.wav", false},
    {"flite kal16", "flite -voice kal16 -t '{}' -o said.wav", false},
    {"espeak-ng en-us", "espeak-ng -v en-us -w said.wav '{}'", false},
    {"flite awb", "flite -voice awb -t '{}' -o said.wav", true},
    {"flite rms", "flite -voice rms -t '{}' -o said.wav", true},
    {"espeak-ng en-gb+f3", "espeak-ng -v en-gb+f3 -w said.wav '{}'", true},
    {"espeak-ng en-us+m3", "espeak-ng -v en-us+m3 -w said.wav '{}'", false},
    {"espeak-ng en-gb-scotland", "espeak-ng -v en-gb-scotland -w said.wav '{}'", false},
    {"espeak-ng en-gb-x-rp+f4", "espeak-ng -v en-gb-x-rp+f4 -w said.wav '{}'", false},
};

using Sound = std::vector<float>;

double Rms(const Sound& sound)
{
    double sum = 0;
    for (const float sample : sound)
        sum += sample * sample;
    return std::sqrt(sum / std::max<std::size_t>(sound.size(), 1));
}

Sound AtLevel(Sound sound, double decibels)
{
    const double gain = std::pow(10, decibels / 20) / std::max(Rms(sound), 1e-12);
    for (float& sample : sound)
        sample = static_cast<float>(sample * gain);
    return sound;
}

std::size_t Samples(double seconds)
{
    return static_cast<std::size_t>(seconds * RATE);
}

/// Pink noise of that loudness, by the usual filter bank over white noise.
Sound Pink(std::size_t length, double decibels, unsigned seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> white;
    double b[7]{};
    Sound noise(length);
    for (float& sample : noise)
    {
        const double w = white(random);
        b[0] = 0.99886 * b[0] + w * 0.0555179;
        b[1] = 0.99332 * b[1] + w * 0.0750759;
        b[2] = 0.96900 * b[2] + w * 0.1538520;
        b[3] = 0.86650 * b[3] + w * 0.3104856;
        b[4] = 0.55000 * b[4] + w * 0.5329522;
        b[5] = -0.7616 * b[5] - w * 0.0168980;
        sample = static_cast<float>(b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362);
        b[6] = w * 0.115926;
    }
    return AtLevel(std::move(noise), decibels);
}

/// A television in the next room: a steady murmur, dull above a few kilohertz.
Sound Background(std::size_t length, double decibels, unsigned seed)
{
    Sound murmur = Pink(length, 0, seed);
    const double keep = std::exp(-2 * M_PI * 3000.0 / RATE);
    double low = 0;
    for (float& sample : murmur)
        sample = static_cast<float>(low = (1 - keep) * sample + keep * low);
    return AtLevel(std::move(murmur), decibels);
}

/// A tone whose frequency slides from `from` to `to`; `square` adds the odd harmonics of a buzzer.
Sound Tone(double seconds, double from, double to, double decibels, bool square = false)
{
    Sound tone(Samples(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < tone.size(); ++i)
    {
        phase += 2 * M_PI * (from + (to - from) * i / tone.size()) / RATE;
        const double sine = std::sin(phase);
        tone[i] = static_cast<float>(square ? (sine >= 0 ? 1 : -1) : sine);
    }
    return AtLevel(std::move(tone), decibels);
}

Sound Concatenated(std::initializer_list<Sound> pieces)
{
    Sound whole;
    for (const Sound& piece : pieces)
        whole.insert(whole.end(), piece.begin(), piece.end());
    return whole;
}

/// `sound` between the lead and the tail, with `under` added beneath the whole.
Sound Placed(const Sound& sound, const Sound& under = {})
{
    Sound mix = Concatenated({Sound(Samples(LEAD_SECONDS)), sound, Sound(Samples(TAIL_SECONDS))});
    for (std::size_t i = 0; i < std::min(mix.size(), under.size()); ++i)
        mix[i] += under[i];
    return mix;
}

/// What a microphone gives: 16-bit steps.
Recording Recorded(Sound sound)
{
    for (float& sample : sound)
        sample = std::round(std::clamp(sample, -1.0f, 1.0f) * 32767) / 32767;
    return {.Rate = RATE, .Samples = std::move(sound)};
}

/// A room that the recording is played into.
struct Room
{
    const char* Name;
    int Cents = 0;
    /// Pink noise; none below -100.
    double NoiseDecibels = -200;
    double BackgroundDecibels = -200;

    Recording Around(const Sound& word, unsigned seed) const
    {
        const std::size_t length = Samples(LEAD_SECONDS + TAIL_SECONDS) + word.size();
        Sound under(length);
        if (NoiseDecibels > -100)
            under = Pink(length, NoiseDecibels, seed);
        if (BackgroundDecibels > -100)
            under = Background(length, BackgroundDecibels, seed);
        return Recorded(Placed(word, under));
    }
};

const Room ROOMS[]{
    {"digital silence"},
    {"pink noise at -60 dBFS", 0, -60},
    {"pink noise at -50 dBFS", 0, -50},
    {"pink noise at -40 dBFS", 0, -40},
    {"steady background at -21 dBFS", 0, -200, -21},
    {"300 cents higher, pink noise at -50 dBFS", 300, -50},
    {"600 cents higher, pink noise at -50 dBFS", 600, -50},
};

/// Sounds that are no word, each as it would be recorded.
std::vector<std::pair<std::string, Recording>> NoWords()
{
    const std::size_t whole = Samples(LEAD_SECONDS + TAIL_SECONDS + 0.6);
    const Sound floor = Pink(whole + Samples(1), -50, 7);
    const Sound beep = Tone(0.12, 1000, 1000, -12);
    const Sound gap(Samples(0.1));
    std::vector<std::pair<std::string, Recording>> sounds{
        {"digital silence", Recorded(Sound(whole))},
        {"pink noise at -60 dBFS", Recorded(Pink(whole, -60, 1))},
        {"pink noise at -50 dBFS", Recorded(Pink(whole, -50, 2))},
        {"pink noise at -40 dBFS", Recorded(Pink(whole, -40, 3))},
        {"pink noise at -21 dBFS", Recorded(Pink(whole, -21, 4))},
        {"steady background at -21 dBFS", Recorded(Background(whole, -21, 5))},
        {"a burst of pink noise", Recorded(Placed(Pink(Samples(0.5), -15, 6), floor))},
        {"a 440 Hz tone", Recorded(Placed(Tone(0.6, 440, 440, -12), floor))},
        {"a 1 kHz tone", Recorded(Placed(Tone(0.6, 1000, 1000, -12), floor))},
        {"a sweep from 300 Hz to 3 kHz", Recorded(Placed(Tone(0.8, 300, 3000, -12), floor))},
        {"a 250 Hz buzzer", Recorded(Placed(Tone(0.5, 250, 250, -15, true), floor))},
        {"a buzzer sliding from 150 to 400 Hz", Recorded(Placed(Tone(0.6, 150, 400, -15, true), floor))},
        {"a beep", Recorded(Placed(beep, floor))},
        {"three beeps", Recorded(Placed(Concatenated({beep, gap, beep, gap, beep}), floor))},
        {"a beep in digital silence", Recorded(Placed(beep))},
    };
    return sounds;
}

bool Setting(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value && std::string_view(value) != "0";
}

/// Runs `work(worker, index)` for every index, on a few threads, each with its own scorer.
template <class Work>
void InParallel(std::size_t count, const Work& work)
{
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (int worker = 0; worker < WORKERS; ++worker)
        workers.emplace_back([&, worker] {
            for (std::size_t index = next++; index < count; index = next++)
                work(worker, index);
        });
}

struct Tally
{
    int Passed = 0;
    int Scored = 0;

    std::string Share() const { return fmt::format("{:3} of {:3} ({:5.1f} %)", Passed, Scored, Percent()); }
    double Percent() const { return 100.0 * Passed / std::max(Scored, 1); }
};

class SpeechRooms : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        for (int worker = 0; worker < WORKERS; ++worker)
            Scorers[worker] = std::make_unique<SpeechScorer>();
    }

    static void TearDownTestSuite()
    {
        for (auto& scorer : Scorers)
            scorer.reset();
    }

    double Score(int worker, const Recording& recording, const std::string& word)
    {
        const auto started = std::chrono::steady_clock::now();
        const Result<SpeechScorer::Verdict> verdict = Scorers[worker]->Score(recording, word);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const std::scoped_lock lock(_mutex);
        _slowest = std::max(_slowest, seconds);
        _seconds += seconds;
        ++_requests;
        EXPECT_TRUE(verdict) << word;
        return verdict ? verdict->Score : 0;
    }

    /// The word spoken by the voice and raised by `cents`, peaking at `peak` dBFS.
    Sound Spoken(const Voice& voice, const std::string& word, int cents, int peak, int worker)
    {
        const Files::Path folder = _folder.Path() / std::to_string(worker);
        std::filesystem::create_directories(folder);
        const std::string command =
            fmt::format("cd '{}' && {} && sox -R -V1 said.wav -r {} -b 16 -c 1 out.wav pitch {} norm {}",
                        folder.string(), fmt::format(fmt::runtime(voice.Command), word), RATE, cents, peak);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        const Result<Recording> recording = Recording::FromWav(Files::ReadText(folder / "out.wav").ValueOr(""));
        EXPECT_TRUE(recording) << command;
        return recording ? recording->Samples : Sound();
    }

    double SecondsPerRequest() const { return _seconds / std::max(_requests, 1); }

    /// Only an optimised build is timed.
    void ExpectQuickReplies() const
    {
#ifdef NDEBUG
        EXPECT_LE(_slowest, 0.5);
#endif
    }

    static inline std::unique_ptr<SpeechScorer> Scorers[WORKERS];
    TemporaryFolder _folder;
    std::mutex _mutex;
    double _seconds = 0;
    double _slowest = 0;
    int _requests = 0;
};

TEST_F(SpeechRooms, TheRightWordPassesAndAnotherFailsInEveryRoom)
{
    const bool tuning = Setting("MOONPEBBLE_SPEECH_TUNING");
    const std::vector<std::string> words = Strings::Split(WORDS, ' ');
    // Each voice says a share of its set's words, so that a sample still hears every voice.
    const bool whole = Setting("MOONPEBBLE_WHOLE");
    const std::size_t step = whole ? 1 : 6;
    struct Said
    {
        const Voice* Speaker;
        std::string Word;
        std::string Other;
    };
    std::vector<Said> said;
    for (const Voice& voice : VOICES)
    {
        if (voice.HeldOut == tuning)
            continue;
        for (std::size_t i = voice.HeldOut ? 1 : 0; i < words.size(); i += 2)
            if ((i / 2 + said.size()) % step == 0)
                said.push_back({&voice, words[i], words[(i * 7 + 31) % words.size()]});
    }

    std::map<std::string, std::pair<Tally, Tally>> tallies;
    std::map<std::string, std::vector<std::string>> failures;
    InParallel(said.size() * std::size(ROOMS), [&](int worker, std::size_t index) {
        const Said& one = said[index / std::size(ROOMS)];
        const Room& room = ROOMS[index % std::size(ROOMS)];
        const Recording recording =
            room.Around(Spoken(*one.Speaker, one.Word, room.Cents, PEAKS[index % 2], worker), index);
        const double right = Score(worker, recording, one.Word);
        const double other = Score(worker, recording, one.Other);
        const std::scoped_lock lock(_mutex);
        auto& [rightTally, otherTally] = tallies[room.Name];
        rightTally.Passed += right >= PASS;
        ++rightTally.Scored;
        otherTally.Passed += other >= PASS;
        ++otherTally.Scored;
        if (right < PASS || other >= PASS)
            failures[room.Name].push_back(fmt::format("{} \"{}\" {:.0f}, as \"{}\" {:.0f}", one.Speaker->Name, one.Word,
                                                      right, one.Other, other));
    });

    fmt::print("{} set, {} recordings, {:.3f} s a request, at most {:.3f} s\n", tuning ? "Tuning" : "Held-out",
               said.size(), SecondsPerRequest(), _slowest);
    for (const Room& room : ROOMS)
    {
        const auto& [right, other] = tallies[room.Name];
        fmt::print("{:42} right word {}, another word {}\n", room.Name, right.Share(), other.Share());
        for (const std::string& failure : failures[room.Name])
            fmt::print("    {}\n", failure);
    }
    if (tuning)
        return;

    // Words that sound alike, such as "crown" and "corn", make a sample's figures stray: in a sample of some twenty
    // recordings one of them is five in a hundred, and the sample may miss the aims by one.
    const int stray = whole ? 0 : 1;
    // A child's pitch is held to the quiet room's aims, as the same quiet room is under it.
    for (const char* quiet : {"pink noise at -50 dBFS", "300 cents higher, pink noise at -50 dBFS",
                              "600 cents higher, pink noise at -50 dBFS"})
    {
        const auto [right, other] = tallies[quiet];
        EXPECT_GE(right.Passed + stray, 0.9 * right.Scored) << quiet;
        EXPECT_LE(other.Passed - stray, 0.1 * other.Scored) << quiet;
    }
    // Under a television as loud as the voice the right word passes at least 8 times in 10, and the price is paid in
    // other words: of all held-out words about 4 in 10 pass there, and more would mean the leniency has run away. At
    // such a share a sample strays further than by one.
    const auto [loudRight, loudOther] = tallies["steady background at -21 dBFS"];
    EXPECT_GE(loudRight.Passed + stray, 0.8 * loudRight.Scored);
    EXPECT_LE(loudOther.Passed, (whole ? 0.45 : 0.55) * loudOther.Scored);
    ExpectQuickReplies();
}

TEST_F(SpeechRooms, AScoreDoesNotDependOnTheRecordingsBefore)
{
    // A word under the television, scored again after sounds of every kind. Its score is one that no bound holds.
    const Recording word = ROOMS[4].Around(Spoken(VOICES[5], "giraffe", 0, -9, 0), 1);
    const double first = Score(0, word, "giraffe");
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 100);
    for (const auto& [name, sound] : NoWords())
        Score(0, sound, "giraffe");
    Score(0, ROOMS[3].Around(Spoken(VOICES[3], "banana", 600, -3, 0), 2), "banana");
    EXPECT_EQ(Score(0, word, "giraffe"), first);
}

TEST_F(SpeechRooms, NoiseTonesAndBeepsPassAsNoWord)
{
    const auto sounds = NoWords();
    const std::vector<std::string> words = Strings::Split(WORDS, ' ');
    constexpr std::size_t WORDS_EACH = 8;
    std::vector<std::vector<double>> scores(sounds.size(), std::vector<double>(WORDS_EACH));
    InParallel(sounds.size() * WORDS_EACH, [&](int worker, std::size_t index) {
        const std::size_t sound = index / WORDS_EACH;
        const std::size_t word = index % WORDS_EACH;
        scores[sound][word] = Score(worker, sounds[sound].second, words[(word * 11 + sound) % words.size()]);
    });
    for (std::size_t sound = 0; sound < sounds.size(); ++sound)
    {
        const double best = *std::ranges::max_element(scores[sound]);
        fmt::print("{:42} best score {:.0f}\n", sounds[sound].first, best);
        EXPECT_LT(best, PASS) << sounds[sound].first;
    }
    ExpectQuickReplies();
}

}
}
