/*
 * Names the fields of each record that take part in the JSON mapping. A field that is added to a
 * struct but not to its list here stays out of the mapping, and the derived records also name
 * their base.
 */
#include "games/wheel/wheel_records.h"

#include "games/wheel/speech/soap_box.h"
#include "host/json/mapping.h"

namespace Moonpebble
{

// The nested records come before WheelGameData, which has fields of these types; likewise Result
// comes before Respond, which holds the results.
JSON_RECORD(WheelGameData::SpinnerItem, content, pointer, background)
JSON_DERIVED(WheelGameData::PageSounds, PageRecords::PageSounds, popupIn, pointsUp, starsUp, popupSummaryFireworks,
             popupBestScoreFireworks, wheelStarts, wheelStops, wordChosen, recButton, correct, fireworks, gTapSound,
             pointsUpSound, picChange, picChangeJoker, picChangeJokerStart, barNumberChange)
JSON_RECORD(WheelGameData::ScoreItem, glow, glowMax)
JSON_RECORD(WheelGameData::CounterItem, counterBar, rd1, rd2, rd3, rd4, rd5)
JSON_RECORD(WheelGameData::RecorderItem, baseRecorderFull, baseRecorderScore, recorderBtn, recorderBtnGlow, playVocabA,
            playVocabB, playVocabC, btnPlay, btnSkip)
JSON_RECORD(WheelGameData::TutorialItem, tutorialArrow1, tutorialArrow2, tutorialPointer1, tutorialPointer2,
            tutorialCircle)
JSON_DERIVED(WheelGameData, GameData, franchiseID, vocabsList, avatarsList, spinner, btnContinue, sounds, score,
             counter, recorder, tutorial, bestScorePopUp, noInternetConnectionPopup, genericErrorPopup)

JSON_RECORD(VocabsAvatarsData, avatarsList)

JSON_RECORD(SoapBox::Respond::Result, category, hypothesis_score, word, target_transcription, duration)
JSON_RECORD(SoapBox::Respond, user_id, server_id, results, language_code, result_id, time)

}
