#pragma once

#include "app/pages/page_records.h"

namespace Moonpebble::inline Pages
{

/// The file names of one video by quality. Only `high` is played.
using VideoItem = PageRecords::AnimatedImageItem;
using InteractiveVideo = VideoItem;

/// The marks that cut a feedback clip into question, wait, and the replies to a wrong and to the right answer.
struct Frames
{
    int wait = 0, incorrect = 0, correct = 0;
};

struct Feedbacks
{
    VideoItem videoList;
    Frames frames;
};

struct AnswerItem
{
    PageRecords::ImageItem image;
};

struct InteractivePointsListItem
{
    /// Of the episode.
    int frame = 0;
    Feedbacks feedbacks;
    /// An index of `answersList`.
    int correctAnswerID = 0;
    std::vector<AnswerItem> answersList;
};

struct VideoEnd
{
    std::string targetPageID;
};

struct SliderItem
{
    PageRecords::ImageItem background, backgroundFill, handler;
};

struct VideoPageData : PageRecords::BasePageData
{
    PageRecords::ButtonItem btnPlay, btnPause, btnBack;
    VideoEnd onVideoEnd;
    SliderItem slider;
    PageRecords::PageSounds sounds;
    InteractiveVideo interactiveVideo;
    std::vector<InteractivePointsListItem> interactivePointsList;
};

}
