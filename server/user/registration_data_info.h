#pragma once

#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "framework/observable_base.h"

namespace Moonpebble::inline Backend
{

BOOST_DEFINE_ENUM_CLASS(ScreenType, None, Welcome, AgeScreen, LoginScreen, GenderScreen, RegistrationScreen,
                        VerificationScreen, MovieScreen)

/// What the first-time flow has learnt. `SetChanges` saves it.
struct RegistrationDataInfo : ObservableBase
{
    std::string NameUser;
    std::string Email;
    int Age = 0;
    std::string Gender;
    bool IsSkipped = false;
    /// Where the flow resumes.
    ScreenType LastScreen = ScreenType::None;
    std::vector<std::string> FavoriteMovies;
    bool FtueFinished = false;
};

}
