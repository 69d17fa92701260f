#pragma once

#include <string>

#include "app/pages/page_records.h"

namespace Moonpebble::inline Pages
{

struct PausePop
{
    PageRecords::ImageItem background;
    PageRecords::ButtonItem btnRestart, btnContinue, btnSoundOn, btnSoundOff, btnExit;
};

struct BestScorePopUp
{
    PageRecords::ImageItem background;
    std::string title;
    PageRecords::ImageItem trophy;
    PageRecords::ButtonItem btnClose;
};

/// What the records of all three games have.
struct GameData : PageRecords::BasePageData
{
    PageRecords::ImageItem background;
    /// When set, it drifts over the background instead of the theme's own animation.
    PageRecords::ImageItem backgroundAnimationImage;
    PageRecords::ButtonItem btnPause;
    PageRecords::Star star;
    PausePop pausePopup;
    PageRecords::SummaryPopUp summaryPopup;
};

/// The word file of the memory game and of the wheel.
struct VocabsData
{
    struct Media
    {
        std::string text;
        PageRecords::ImageItem image;
        std::string audio;
    };

    struct Vocab
    {
        std::string ID;
        Media media;
        std::vector<int> category;
    };

    std::vector<Vocab> vocabsList;
};

}
