#pragma once

#include "games/common/game_records.h"

namespace Moonpebble::inline Pages
{

struct PracticePageData : GameData
{
    struct PageSounds : PageRecords::PageSounds
    {
        std::string answerAfterImage, answerCorrect, answerIncorrect, cardFlip, cardIn, cardOut;
        std::string pointsUp, popupIn, progressUp, starsUp, popupSummaryFireworks;
    };

    struct Points
    {
        int correct = 0;
        /// Added for a right answer within `bonusTime` seconds.
        int bonus = 0;
        int bonusTime = 0;
    };

    struct ProgressBar
    {
        int levelsNumber = 0;
        PageRecords::ImageItem background, correct, incorrect;
    };

    /// The name of the questions file.
    std::string questionsList;
    PageRecords::AnimatedImageItem previewVideo;
    PageRecords::ButtonItem btnSkip;
    PageSounds sounds;
    Points points;
    ProgressBar progressBar;
    PageRecords::ImageItem cardBack;
};

struct QuestionItem
{
    struct AnswerItem
    {
        PageRecords::ImageItem image;
        /// Takes the picture's place for a moment after a right answer.
        PageRecords::ImageItem afterImage;

        bool HasAfterImage() const { return !afterImage.staticImage.empty(); }
    };

    int questionID = 0;
    std::string question, audio;
    /// An index into the answers.
    int correctAnswerID = 0;
    std::vector<AnswerItem> answersList;
};

struct QuestionsData
{
    std::vector<QuestionItem> questionsList;
};

}
