/*
 * Holds the page's data as plain nested records, without behaviour. WheelGameModel keeps one
 * WheelGameData and lends it out through IWheelGameGOData, from which the parts read, for example,
 * their sounds.
 */
#pragma once

#include "games/common/game_records.h"

namespace Moonpebble::inline Pages
{

struct WheelGameData : GameData
{
    using ImageItem = PageRecords::ImageItem;
    using ButtonItem = PageRecords::ButtonItem;

    struct SpinnerItem
    {
        ImageItem content, pointer, background;
    };

    // WheelSound is a pointer to a std::string member of this struct, so a sound of another type
    // could not be passed to PlaySound.
    struct PageSounds : PageRecords::PageSounds
    {
        std::string popupIn, pointsUp, starsUp, popupSummaryFireworks, popupBestScoreFireworks;
        std::string wheelStarts, wheelStops, wordChosen, recButton, correct, fireworks, gTapSound, pointsUpSound;
        std::string picChange, picChangeJoker, picChangeJokerStart, barNumberChange;
    };

    struct ScoreItem
    {
        ImageItem glow, glowMax;
    };

    // There are as many rd pictures as ITEMS_COUNT, the number of steps in the counter.
    struct CounterItem
    {
        ImageItem counterBar, rd1, rd2, rd3, rd4, rd5;
    };

    struct RecorderItem
    {
        ImageItem baseRecorderFull, baseRecorderScore, recorderBtn, recorderBtnGlow, playVocabA, playVocabB, playVocabC;
        ButtonItem btnPlay, btnSkip;
    };

    // Two arrows and two pointers, but a single circle for the two circle objects of a hint.
    struct TutorialItem
    {
        ImageItem tutorialArrow1, tutorialArrow2, tutorialPointer1, tutorialPointer2, tutorialCircle;
    };

    int franchiseID = 0;
    /// The files of the words and of the jokers.
    std::string vocabsList, avatarsList;
    SpinnerItem spinner;
    ButtonItem btnContinue;
    PageSounds sounds;
    ScoreItem score;
    CounterItem counter;
    RecorderItem recorder;
    TutorialItem tutorial;
    BestScorePopUp bestScorePopUp;
    PageRecords::GenericPopupOneButtonItem noInternetConnectionPopup, genericErrorPopup;
};

// Its entries have the same type as the ordinary words, though the list has a name of its own.
struct VocabsAvatarsData
{
    std::vector<VocabsData::Vocab> avatarsList;
};

}
