#pragma once

#include "games/wheel/recorder/wheel_game_recorder.h"
#include "games/wheel/spinner/spinner_presenter.h"
#include "games/wheel/wheel_game.h"
#include "tests/journeys/game_journey.h"
#include "tests/support/media_files.h"

namespace Moonpebble
{

template <class T>
Ref<T> OnPage()
{
    return ViewManager::Instance()->CurrentlyShownPage()->GetComponentInChildren<T>();
}

class WheelPlayer : public GamePlayer
{
public:
    using GamePlayer::GamePlayer;

    static Ref<WheelGameRecorder> Recorder() { return OnPage<WheelGameRecorder>(); }
    static Ref<WheelGameSpinnerPresenter> Wheel() { return OnPage<WheelGameSpinnerPresenter>(); }
    static std::string Word() { return Recorder()->Label->Value(); }
    static int Score() { return OnPage<WheelGame>()->Score(); }

    static bool IsJoker(int slot)
    {
        return Wheel()->Items.at(slot)->Place().Size().x > WheelGameSpinnerItem::SIZE_VOCAB + 1;
    }

    static Ref<WheelGameSpinnerItem> SlotUnderPointer()
    {
        return std::ranges::max(Wheel()->Items, {}, [](const auto& item) { return item->Place().Position().y; });
    }

    /// Also waits for the pictures to have changed.
    void UntilWheel() const
    {
        Until([] { return !Recorder()->Show() && ReachablePoint("Disc"); });
        _app.Wait(1.2);
    }

    /// Moves a finger round the wheel by so many degrees in each frame, and lets go.
    void Sweep(const std::vector<float>& steps) const
    {
        const Placement& disc = Wheel()->rigidbody2D->Place();
        const float radius = Screen::Size().y / 4;
        float angle = 0;
        const auto finger = [&] {
            return FlipVertically(disc.Position() + radius * Vec2(std::cos(angle), std::sin(angle)));
        };
        _app.Press(finger());
        // The wheel follows from where the press has become a drag.
        angle = 0.1f;
        _app.Move(finger());
        for (const float step : steps)
        {
            angle += glm::radians(step);
            _app.Move(finger());
        }
        _app.Release();
    }

    /// Turns the wheel to a little before the slot, and gives it the gentlest of pushes.
    void SpinTo(int slot) const
    {
        UntilWheel();
        std::vector steps(8, 1.3f);
        steps.insert(steps.begin(), DeltaAngle(Wheel()->rigidbody2D->Place().Angle(), slot * 72.0f - 95));
        Sweep(steps);
    }

    /// Until the word can be recorded.
    void SpinToWord() const
    {
        UntilWheel();
        SpinTo(IsJoker(2) ? 3 : 2);
        UntilReady();
    }

    void UntilReady() const
    {
        Until([] { return Recorder()->Button->IsActiveAndEnabled() && !Recorder()->Result; });
    }

    void Utter(const std::string& word) const
    {
        const auto file = _folder.Path() / "said.wav";
        MediaFiles::OutputOf(fmt::format("flite -voice slt -t '{}' -o '{}'", word, file.string()));
        ASSERT_TRUE(_app.Audio().SayFile(file));
    }

    /// With a tap on the microphone.
    void Say(const std::string& word) const
    {
        UntilReady();
        Utter(word);
        ASSERT_TRUE(_app.Tap("BtnRecord"));
    }

    int AwaitScore() const
    {
        Until([] { return Recorder()->Result.has_value(); });
        _app.Wait(0.1);
        return Recorder()->Result->Score();
    }

    int WinWord() const
    {
        SpinToWord();
        Say(Word());
        const int score = AwaitScore();
        EXPECT_GE(score, 21) << Word();
        return score;
    }

private:
    TemporaryFolder _folder;
};

}
