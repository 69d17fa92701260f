#pragma once

#include <set>

#include "app/launch/launch_records.h"
#include "host/json/mapping.h"
#include "server/outbox/outbox.h"
#include "server/progress/user_progress_model.h"
#include "server/user/user_data_manager.h"
#include "tests/journeys/players/memory_player.h"
#include "tests/journeys/players/quiz_player.h"
#include "tests/journeys/players/wheel_player.h"

namespace Moonpebble
{

/// Stars that fill the juice bar.
inline constexpr int BAR_STARS = 5;

/// What the account server holds of the user, asked directly.
class Account
{
public:
    explicit Account(Journey& journey) : _journey(journey) {}

    std::string Ask(const std::string& path, const std::string& body = {}) const;
    std::int64_t Stars(const std::string& user) const;
    /// The juice-bar progress, as the launch tells it: the app's own launch, asked again.
    ModelClientServer::Progress Progress() const;
    /// As "collection/sticker".
    std::vector<std::string> Stickers(const std::string& user) const;
    /// As though the user had earned them on another device.
    void SetProgress(const std::string& user, ModelClientServer::Progress progress) const;

private:
    Journey& _journey;
};

bool IsOutboxEmpty();

/// Ends the app as a kill does: the next start finds only what is on the disk at this moment.
void Kill(Journey& journey);

/// One way to earn stars, from the franchise page up to the first frame of its summary.
struct Activity
{
    /// Where each of them is found.
    static constexpr char FRANCHISE[] = "Franchise_PebblePark";

    const char* Name;
    const char* Page;
    /// With `lastStepOffline`, the network is off for the last step, which ends the mission; or, where that step needs
    /// the network, it goes in the middle of the round and the account server is out of reach for that step.
    std::function<void(Journey&, bool lastStepOffline)> ToSummary;
    /// Whether its stars also go to the star record.
    bool CountsStars = true;
};

extern const Activity EPISODE, MEMORY, WHEEL, QUIZ;

/// What an account has earned since it was new: juice-bar points and the stars of the star record.
struct Earned
{
    int Points = 0;
    std::int64_t Stars = 0;
};

/// The server, the bar and the book hold exactly what was earned, and no sticker has been posted twice. Waits first
/// for the outbox to be empty.
void ExpectHeld(Journey& journey, const std::string& user, const Earned& earned);

/// By its exit button, past a sticker that has been won and the no-internet pop-up.
void LeaveSummary(Journey& journey);

/// Taps through the no-internet pop-up until the object can be tapped, and taps it.
void TapPastNotices(Journey& journey, std::string_view name);

}
