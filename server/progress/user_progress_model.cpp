/*
 * Keeps the loaded total and the achieved total apart: loading sets both, SetUserAchievedProgress
 * moves only the achieved one, and the record to save takes that.
 */
#include "server/progress/user_progress_model.h"

namespace Moonpebble::inline Backend
{

void UserProgressModel::SetUserPregressData(const UserProgressData& userProgressData)
{
    IUserProgress::_count.SetValue(userProgressData.userProgress);
    IUserPinkStar::_count.SetValue(userProgressData.pinkStars);
    IUserGreenStar::_count.SetValue(userProgressData.greenStars);
    IUserColorStar::_count.SetValue(userProgressData.colorStars);
    SetUserAchievedProgress(userProgressData.userProgress);
}

void UserProgressModel::SetUserAchievedProgress(std::int64_t count)
{
    IUserAchievedProgress::_count.SetValue(count);
}

UserProgressData UserProgressModel::GetUserProgressData() const
{
    // Filled by position: the order must follow the members of UserProgressData, which share one
    // type, so a swap would still compile.
    return {IUserAchievedProgress::Progress().Value(), IUserPinkStar::Stars().Value(), IUserGreenStar::Stars().Value(),
            IUserColorStar::Stars().Value()};
}

}
