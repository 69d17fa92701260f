/*
 * Lists by name the members that the JSON mapping handles for each record; a member added to a
 * struct is not mapped until it is added here too.
 */
#include "content/video/video_records.h"

#include "host/json/mapping.h"

namespace Moonpebble
{

JSON_RECORD(Frames, wait, incorrect, correct)
JSON_RECORD(Feedbacks, videoList, frames)
JSON_RECORD(AnswerItem, image)
JSON_RECORD(InteractivePointsListItem, frame, feedbacks, correctAnswerID, answersList)
JSON_RECORD(VideoEnd, targetPageID)
JSON_RECORD(SliderItem, background, backgroundFill, handler)
JSON_DERIVED(VideoPageData, PageRecords::BasePageData, btnPlay, btnPause, btnBack, onVideoEnd, slider, sounds,
             interactiveVideo, interactivePointsList)

}
