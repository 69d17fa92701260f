#pragma once

#include <gmock/gmock.h>

#include "app/launch/app_manager.h"
#include "app/pages/view_manager.h"
#include "app/signals/global_signals_manager.h"
#include "host/json/json.h"
#include "host/scene/screen.h"
#include "host/text/enum_names.h"
#include "server/progress/user_progress_model.h"
#include "tests/journeys/journey.h"

namespace Moonpebble
{

/// The mission signals from now on, as "started", "completed 3" with the stars, and "Replay" or "Exit".
class MissionLog : public Tracked
{
public:
    MissionLog()
    {
        MissionProgressEvents& events = GlobalSignalsManager::Instance().MissionProgress;
        events.MissionStarted.Add(this, [this] { Signals.push_back("started"); });
        events.MissionCompleted.Add(this, [this](const MissionCompletedInfo& mission) {
            Signals.push_back("completed " + std::to_string(mission.StarsEarned));
        });
        events.MissionAbandoned.Add(this, [this](const MissionAbandonedInfo& mission) {
            Signals.push_back(EnumName(mission.TerminationReason));
        });
    }

    /// Of the missions completed.
    int StarsEarned() const
    {
        int stars = 0;
        for (const std::string& signal : Signals)
            if (signal.starts_with("completed "))
                stars += std::stoi(signal.substr(10));
        return stars;
    }

    std::vector<std::string> Signals;
};

class GamePlayer
{
public:
    explicit GamePlayer(Driver& app) : _app(app) {}

    /// As soon as that button of the summary answers, past a sticker that has been won.
    void LeaveSummary(const std::string& button) const
    {
        for (int tries = 0; !FindActive("SummaryPopUp").empty(); ++tries)
        {
            ASSERT_LT(tries, 60) << "The summary stays open";
            if (!_app.Tap("YouGotStickerPopUp/BtnExit") && !_app.Tap("BtnPresent"))
                std::ignore = _app.Tap("Buttons/" + button);
            _app.Wait(0.25);
        }
    }

protected:
    void Until(const std::function<bool()>& condition,
               std::source_location place = std::source_location::current()) const
    {
        if (!_app.Until(condition))
            throw std::runtime_error(std::string("The game is stuck in ") + place.function_name());
    }

    Driver& _app;
};

/// What the players of the card games have in common.
template <class CardType>
class CardPlayer : public GamePlayer
{
public:
    using Card = Ref<CardType>;

    using GamePlayer::GamePlayer;

    /// Those on the screen, by id.
    static std::vector<Card> Cards()
    {
        auto cards = ViewManager::Instance()->CurrentlyShownPage()->GetComponentsInChildren<CardType>();
        std::erase_if(cards, [](const Card& card) {
            return !card->IsActiveAndEnabled() || card->Place().Position().x > Screen::Size().x;
        });
        std::ranges::sort(cards, {}, [](const Card& card) { return card->Id; });
        return cards;
    }

    /// Whether or not the card is ready for it.
    void Touch(const Card& card) const { _app.Tap(FlipVertically(card->Place().Position())); }
};

/// The record in the last of these requests that has a body.
template <class Record>
Record LastPosted(const std::vector<StandIn::Exchange>& requests)
{
    for (const StandIn::Exchange& exchange : requests | std::views::reverse)
        if (const auto record = Json::Read<Record>(exchange.Asked.Body); record && exchange.Status == 200)
            return *record;
    ADD_FAILURE() << "No such record was posted";
    return {};
}

}
