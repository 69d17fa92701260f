/*
 * Maps the quiz's page settings and questions to JSON by naming the members of each record, inner
 * records before those that hold them; a member added to a struct has to be added here too.
 */
#include "games/quiz/quiz_records.h"

#include "host/json/mapping.h"

namespace Moonpebble
{

JSON_DERIVED(PracticePageData::PageSounds, PageRecords::PageSounds, answerAfterImage, answerCorrect, answerIncorrect,
             cardFlip, cardIn, cardOut, pointsUp, popupIn, progressUp, starsUp, popupSummaryFireworks)
JSON_RECORD(PracticePageData::Points, correct, bonus, bonusTime)
JSON_RECORD(PracticePageData::ProgressBar, levelsNumber, background, correct, incorrect)
JSON_DERIVED(PracticePageData, GameData, questionsList, previewVideo, btnSkip, sounds, points, progressBar, cardBack)

JSON_RECORD(QuestionItem::AnswerItem, image, afterImage)
JSON_RECORD(QuestionItem, questionID, question, audio, correctAnswerID, answersList)
JSON_RECORD(QuestionsData, questionsList)

}
