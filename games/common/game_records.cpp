/*
 * Maps the games' records to and from JSON by listing their members; a member left out of its list
 * is not mapped, and GameData also takes its base's.
 */
#include "games/common/game_records.h"

#include "host/json/mapping.h"

namespace Moonpebble
{

JSON_RECORD(PausePop, background, btnRestart, btnContinue, btnSoundOn, btnSoundOff, btnExit)
JSON_RECORD(BestScorePopUp, background, title, trophy, btnClose)
JSON_DERIVED(GameData, PageRecords::BasePageData, background, backgroundAnimationImage, btnPause, star, pausePopup,
             summaryPopup)

JSON_RECORD(VocabsData::Media, text, image, audio)
JSON_RECORD(VocabsData::Vocab, ID, media, category)
JSON_RECORD(VocabsData, vocabsList)

}
