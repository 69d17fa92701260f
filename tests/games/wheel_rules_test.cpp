/*
 * Checks the rules behind the wheel game: which words come up, where the wheel stops, when a
 * recording ends, how it is encoded and what score the speech service gives. Most tests call plain
 * functions and models with small inputs; the last two need the HostTest fixture for its network,
 * frames and components.
 */
#include <gmock/gmock.h>

#include "games/wheel/recorder/silence_rule.h"
#include "games/wheel/speech/soap_box.h"
#include "games/wheel/speech/wave.h"
#include "games/wheel/spinner/swing_spinner.h"
#include "games/wheel/wheel_views.h"
#include "host/config/build_keys.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;

/// One word for each letter; "-" has no id.
SortedVocabulary Words(std::string_view letters, const DictionaryData& saved = {})
{
    std::vector<VocabsData::Vocab> words;
    for (const char letter : letters)
        words.push_back({.ID = letter == '-' ? "" : std::string(1, letter), .media{.text{letter}}});
    return SortedVocabulary(words, saved);
}

// Reads the text and not the id, so that words without an id show up as "-".
std::string Order(const SortedVocabulary& words)
{
    std::string order;
    for (int index = 0; index < words.Length(); ++index)
        order += words[index].media.text;
    return order;
}

TEST(SortedVocabulary, PutsTheLeastPractisedFirstWhateverWasSaved)
{
    // The second "A" is dropped. "C" has a negative weight and "D" no value at all, so both count
    // as 0 and stay in their given order with the nameless words. Then come "B" with 1 and "A"
    // with 2. Words of weight 0 and the unknown "gone" are not saved.
    const SortedVocabulary words = Words("BA-CA-D", {{"A", "gone", "B", "C", "D"}, {2, 5, 1, -3}});
    EXPECT_EQ(Order(words), "-C-DBA");
    EXPECT_THAT(words.ToSave().keys, ElementsAre("B", "A"));
    EXPECT_THAT(words.ToSave().values, ElementsAre(1, 2));
    EXPECT_EQ(words.Item("B")->media.text, "B");
    EXPECT_EQ(words.Item("gone"), nullptr);
}

TEST(SortedVocabulary, APassedWordChangesPlacesWithTheLastOfItsWeight)
{
    SortedVocabulary words = Words("ABCD", {{"D"}, {1}});
    // "A" changes places with "C", the last word of weight 0, which keeps the list sorted without
    // moving the others. "B" is then itself the last of its weight and stays. Raised again, it
    // changes places with "D", the last of weight 1.
    words.IncrementWeight(0);
    EXPECT_EQ(Order(words), "CBAD");
    words.IncrementWeight(1);
    EXPECT_EQ(Order(words), "CBAD");
    words.IncrementWeight("B");
    words.IncrementWeight("gone");
    EXPECT_EQ(Order(words), "CDAB");
    EXPECT_THAT(words.ToSave().values, ElementsAre(1, 2, 1));
}

TEST(WheelGameModel, TheWindowMovesOnWhileTheWordsFillIt)
{
    WheelGameModel model;
    // The offset carries over from call to call. From 5, another step of 5 would leave just two of
    // the twelve words, so it goes back to 0. Below, six words leave one after offset 5, which
    // resets it even with a step of 0.
    for (const auto& [step, offset] : {std::pair{5, 5}, {0, 5}, {5, 0}, {5, 5}})
    {
        model.SetVocabularies(Words("ABCDEFGHIJKL"), {}, step);
        EXPECT_EQ(model.OffsetVocablary(), offset);
    }
    model.SetVocabularies(Words("ABCDEF"), {}, 0);
    EXPECT_EQ(model.OffsetVocablary(), 0);
}

TEST(WheelSpinner, TheFlickWeighsTheNewestSamplesMost)
{
    EXPECT_FLOAT_EQ(EndVelocity({{90, 0.1f}, {-4, 0.1f}, {-10, 0.1f}}, 0.15f), -60);
    // A sample that took no time, or no samples at all, gives a value that is not finite. Callers
    // have to check for that before they use it.
    EXPECT_FALSE(std::isfinite(EndVelocity({{10, 0.1f}, {10, 0}}, 0.15f)));
    EXPECT_FALSE(std::isfinite(EndVelocity({}, 0.15f)));
}

TEST(WheelSpinner, TheNearestSlotWins)
{
    // Five slots lie 72 degrees apart, so the border between slots 2 and 3 is at 180: 179 still
    // gives 2 and 181 gives 3. An angle of -30 is within 36 degrees of slot 0.
    for (const auto& [angle, slot] : {std::pair{0, 0}, {-30, 0}, {72, 1}, {179, 2}, {181, 3}, {216, 3}, {288, 4}})
        EXPECT_EQ(WinIndexAt(RotationBy(angle)), slot) << angle;
}

TEST(SilenceRule, EndsARecordingThatHasGoneQuietButNotBeforeThreeSeconds)
{
    // Builds seven seconds of sound at 1000 samples a second, loud at first and then at the given
    // level, and asks the rule every quarter of a second. One rule serves the whole recording; -1
    // means it never ended it.
    const auto endOf = [](double speech, float after) {
        std::vector samples(7000, after);
        std::fill_n(samples.begin(), static_cast<int>(speech * 1000), 0.5f);
        const AudioClipPtr capture = AudioClip::FromSamples("capture", {1, 1000}, samples);
        SilenceRule rule;
        for (double elapsed = 0; elapsed < 8; elapsed += 0.25)
            if (rule.HasFallenSilent(*capture, elapsed))
                return elapsed;
        return -1.0;
    };
    // One second of speech still waits for the third second, and four seconds end at the next
    // check. A level of 0.1 counts as quiet and 0.2 does not. Silence with no speech before it
    // never ends the recording.
    EXPECT_EQ(endOf(1, 0), 3);
    EXPECT_EQ(endOf(4, 0.1f), 4.25);
    EXPECT_EQ(endOf(4, 0.2f), -1);
    EXPECT_EQ(endOf(0, 0), -1);
}

TEST(Wave, TruncatesAndClampsItsSamples)
{
    const auto clip = AudioClip::FromSamples("clip", {2, 1000}, {-1, 1, 0.5f, -0.5f, 7, -7, NAN, 0});
    const Wave wave(*clip);
    std::vector<int> samples;
    for (std::size_t at = 44; at < wave.GetData().size(); at += 2)
        samples.push_back(ReadLittleEndian<std::int16_t>(wave.GetData(), at));
    // Half of 32767 is 16383.5, which is cut to 16383. Values beyond the range are clamped, and
    // NAN becomes 0.
    EXPECT_THAT(samples, ElementsAre(-32768, 32767, 16383, -16384, 32767, -32768, 0, 0));
    EXPECT_EQ(std::tuple(wave.SampleRate(), wave.Chanels(), wave.BytesPerSample()), std::tuple(1000, 2, 2));
    // 2.5 frames are cut to 2, and 2 frames of 2 channels with 2 bytes each are 8 bytes. A length
    // beyond the clip gives all 4 frames, 16 bytes.
    EXPECT_EQ(Wave(*clip, 0.0025).TotalSize(), 8);
    EXPECT_EQ(Wave(*clip, 9).TotalSize(), 16);

    Bytes file = wave.GetData();
    Wave::Copy(file, 24, 96'000);
    EXPECT_EQ(Wave(file).SampleRate(), 96'000);
    // Copy writes four bytes, and only three are left here.
    EXPECT_THROW(Wave::Copy(file, file.size() - 3, 0), std::out_of_range);
}

using WheelParts = HostTest;

TEST_F(WheelParts, TheSpeechServiceGivesAScoreWithinRangeOrNothing)
{
    // Returns -2 if the callback never ran, -1 if it ran without a reply, and the score otherwise.
    // The callback writes to a local, so the frames must run before the lambda returns.
    const auto scoreOf = [&](const std::string& body, int status = 200) {
        Network.Reply("/v1/speech/verification", body, status);
        int score = -2;
        const auto replied = [&](std::optional<SoapBox::Respond> reply) { score = reply ? reply->Score() : -1; };
        StartRoutine(this, SoapBox::Analyse(ToBytes("RIFF"), "cat", {this, replied}));
        RunFrames(5);
        return score;
    };
    // Halves go to the even neighbour, 20.5 to 20 but 21.5 to 22, and the result is held between 0
    // and 100.
    for (const auto& [given, score] : {std::pair{"20.5", 20}, {"21.5", 22}, {"75.5", 76}, {"1e30", 100}, {"-4", 0}})
        EXPECT_EQ(scoreOf(std::string(R"({"results": [{"hypothesis_score": )") + given + "}]}"), score) << given;
    EXPECT_EQ(scoreOf("{}"), 0);
    EXPECT_EQ(scoreOf("{}", 201), -1);
    EXPECT_EQ(scoreOf("<html>"), -1);
    EXPECT_EQ((SoapBox::Respond{.results{{.hypothesis_score = NAN}}}.Score()), 0);

    const HttpRequest& request = Network.Requests.back();
    EXPECT_EQ(request.Headers.Find("X-App-Key"), BuildKeys::SPEECH_KEY);
    EXPECT_THAT(request.Body, testing::ContainsRegex("\"category\".*cat.*\"user_token\".*\"file.wav\".*RIFF"));
}

TEST_F(WheelParts, TheScoreReachesAHigherAndALowerGoal)
{
    const auto score = Spawn<WheelGameScore>();
    score->Label = Spawn<Text>();
    const auto countTo = [&](int goal) {
        score->Set(goal, false);
        std::vector<std::string> shown;
        // Notes the label only when it changes. It is read before the first frame runs, so the "3"
        // below is already there when Set returns.
        for (int frame = 0; frame < 20; ++frame, RunFrames())
            if (shown.empty() || shown.back() != score->Label->Value())
                shown.push_back(score->Label->Value());
        return shown;
    };
    EXPECT_THAT(countTo(10), ElementsAre("3", "5", "7", "8", "9", "10"));
    EXPECT_THAT(countTo(8), ElementsAre("9", "8"));
}

}
}
