#pragma once

#include <random>

#include "tests/journeys/journey.h"

namespace Moonpebble
{

/// Whether MOONPEBBLE_WHOLE asks for the long runs in place of their samples.
bool IsWholeRun();
/// MOONPEBBLE_SEED, which chooses the samples and moves the monkey; 1 without it.
unsigned RunSeed();

/// All of them in a whole run, and otherwise that many, or MOONPEBBLE_TRIALS. Where MOONPEBBLE_ONLY is set, those whose
/// name contains it.
std::vector<std::string> Sample(std::vector<std::string> names, std::size_t count);

/// The way through the whole app, by taps alone. Each leg ends on the home page, and all but the first begin there.
class Tour
{
public:
    using Place = Journey::Place;

    static constexpr char FRANCHISE[] = "Franchise_PebblePark";

    /// Before the start: it sets the journey up for long runs, and to fail whenever a pop-up blames the network while
    /// the network is up.
    explicit Tour(Journey& child);

    void Register();
    void WatchVideo();
    void PlayMemory();
    void PlayQuiz();
    void PlayWheel();
    void BrowseStickers();
    void VisitSettings();

    /// From wherever the app is, through the buttons that lead back or on. Fails at a screen that has none, and at a
    /// loading screen that stays.
    void FindWayHome(Place place = Place::current());
    /// Until the loading screen has gone or has a pop-up above it, allowing for every retry of a request that hangs.
    void UntilAnswered(Place place = Place::current());

    /// Asks the stand-in past the app, and gives the reply's body. The path is what follows the gateway's host.
    std::string AskServer(const std::string& path, const std::string& postedBody = {});
    std::int64_t StarsOnServer(const std::string& user);

    /// A trial that fails does not keep the others from running. Each is named on the standard output as it begins.
    void RunTrials(const std::vector<std::string>& names, const std::function<void(const std::string&)>& run);

private:
    void Enter(const std::string& tab, const std::string& card, const std::string& page);
    void LeaveActivity();
    bool IsAtHome() const;
    void StepTowardsHome();
    void AnswerFirstTimeFlow();

    Journey& _child;
};

}
