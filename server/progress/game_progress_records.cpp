/*
 * Names the members of each progress record that go to and from JSON, for the local files and the
 * server calls alike; a member that is not listed here stays in memory.
 */
#include "server/progress/game_progress_records.h"

#include "host/json/mapping.h"

namespace Moonpebble
{

// Also read by itself out of another kind's reply, when only the version number matters.
JSON_RECORD(IUserData, versionID, appUserID, productID)

JSON_RECORD(QuestionUserData, ID, correctAnswers)
JSON_DERIVED(QuestionsUserData, IUserData, questionsUserDataList)

JSON_RECORD(FranchiseUserData, franchiseTemplateID, lastSeenVideoPageID)
JSON_RECORD(VideoProgress, pageID, frames)
JSON_DERIVED(VideosUserData, IUserData, franchiseUserDataList, videosProgress)

JSON_RECORD(LastPlayedLevelItem, templateID, gameID, level)
JSON_RECORD(Rates, expose, knowledge, failure, voiceSuccess, voiceFailure)
JSON_RECORD(VocabUserData, ID, rates)
JSON_RECORD(VocabsUserData, versionID, lastSeenCategory, productID, appUserID, lastPlayedLevel, vocabsUserDataList)

JSON_RECORD(DictionaryData, keys, values)
JSON_RECORD(WheelGameUserData, franchiseID, (score, "score", "points"), (level, "level", "round"), bestScore,
            bonusIndex, offsetVocablary, CommonVocabs, BonusVocabs, versionID, appUserID, productID)

}
