/*
 * Holds the data of the menu and single image pages, whose field names are listed again in the
 * JSON mapping in parent_zone_records.cpp.
 */
#pragma once

#include "app/pages/page_records.h"

namespace Moonpebble::inline Pages
{

struct ParentZoneMenuPageData : PageRecords::BasePageData
{
    bool isRTL = false;
    PageRecords::ImageItem background;
    std::string title;
    PageRecords::ButtonItem btnSettingsMenu, btnOurVision, btnOurCourses, btnPracticeTogether, btnHome;
    PageRecords::PageSounds sounds;
};

/// The two grids have the same keys.
using ParentZoneGridSixPageData = PageRecords::ParentZoneGridFourPageData;

// ParentZoneTopicPage::BuildTopic reads title, text, btnBack and btnHome by these names, which the
// grid record shares.
struct ParentZoneSingleImagePageData : PageRecords::BasePageData
{
    bool isRTL = false;
    PageRecords::ImageItem background, image;
    std::string title, text;
    PageRecords::ButtonItem btnBack, btnHome;
    PageRecords::PageSounds sounds;
};

}
