#pragma once

#include <cstdint>

#include "host/core/reactive.h"

namespace Moonpebble::inline Backend
{

/// The account server's record of the stars.
struct UserProgressData
{
    std::int64_t userProgress = 0;
    std::int64_t pinkStars = 0;
    std::int64_t greenStars = 0;
    std::int64_t colorStars = 0;

    bool operator==(const UserProgressData&) const = default;
};

using StarCount = Reactive<std::int64_t>;

/// The read-only faces of the model. Each holds its own count, since they share their operations' names.
template <class Tag>
class ProgressView
{
public:
    const StarCount& Progress() const { return _count; }

protected:
    StarCount _count;
};

template <class Tag>
class StarsView
{
public:
    const StarCount& Stars() const { return _count; }

protected:
    StarCount _count;
};

/// The total as last loaded from the server.
using IUserProgress = ProgressView<struct LoadedTag>;
/// The total as the app counts it: the loaded one and the stars earned since.
using IUserAchievedProgress = ProgressView<struct AchievedTag>;
using IUserPinkStar = StarsView<struct PinkTag>;
using IUserGreenStar = StarsView<struct GreenTag>;
using IUserColorStar = StarsView<struct ColorTag>;

class UserProgressModel final : public Tracked,
                                public IUserProgress,
                                public IUserPinkStar,
                                public IUserGreenStar,
                                public IUserColorStar,
                                public IUserAchievedProgress
{
public:
    void SetUserPregressData(const UserProgressData& userProgressData);
    void SetUserAchievedProgress(std::int64_t count);

    /// The record to save: its total is the achieved one.
    UserProgressData GetUserProgressData() const;
};

}
