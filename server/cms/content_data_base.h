#pragma once

#include <string>
#include <vector>

namespace Moonpebble::inline Backend
{

/// Base of the records that the content system hands out. What a configuration leaves out reads as empty.
struct ContentDataBase
{
    virtual ~ContentDataBase() = default;

    std::string ContentTemplateId;
    std::string BackgroundResourceId;
};

/// Only a development content system makes one.
struct HomePageData : ContentDataBase
{
    std::vector<std::string> SpritesForFranchises;
    std::string BackgroundMusic;
};

}
