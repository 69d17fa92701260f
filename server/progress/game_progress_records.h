#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/model.h"
#include "server/requests/model_client_server_constants.h"

namespace Moonpebble::inline Backend
{

/// Where one kind of progress record is kept: its local file and its two calls.
struct ProgressPlace
{
    const char* FileName;
    const char* LoadCall;
    const char* SaveCall;
};

/// What every game's progress record has.
class IUserData
{
public:
    int versionID = 0;
    std::string appUserID;
    std::string productID;

    int GetVersionId() const { return versionID; }

    void SetIds(int versionId, std::string appUserId, std::string productId)
    {
        versionID = versionId;
        appUserID = std::move(appUserId);
        productID = std::move(productId);
    }

private:
    friend class UserProgressionManager;

    struct FailedLoad
    {
        std::optional<int> FranchiseId;
        bool IsServerKnownEmpty = false;
    };

    /// Set on the empty record, and so on its copies, that stands in for one that could not be loaded.
    std::shared_ptr<FailedLoad> _failedLoad;
};

struct QuestionUserData
{
    int ID = 0;
    int correctAnswers = 0;
};

/// The practice quiz.
struct QuestionsUserData : IUserData
{
    static constexpr ProgressPlace PLACE{Model::QUESTIONS_USER_DATA_FILE_NAME,
                                         ModelClientServerConstants::GET_QUESTIONS_USER_DATA_API,
                                         ModelClientServerConstants::SAVE_QUESTIONS_USER_DATA_API};

    std::vector<QuestionUserData> questionsUserDataList;
    /// By question id; in memory only.
    std::map<int, QuestionUserData> questionsUserDataDictionary;
};

struct FranchiseUserData
{
    int franchiseTemplateID = 0;
    std::string lastSeenVideoPageID;
};

struct VideoProgress
{
    std::string pageID;
    int frames = 0;
};

/// The franchise pages.
struct VideosUserData : IUserData
{
    static constexpr ProgressPlace PLACE{Model::VIDEOS_USER_DATA_FILE_NAME,
                                         ModelClientServerConstants::GET_VIDEOS_USER_DATA_API,
                                         ModelClientServerConstants::SAVE_VIDEOS_USER_DATA_API};

    std::vector<FranchiseUserData> franchiseUserDataList;
    std::vector<VideoProgress> videosProgress;
    /// From template id to page id; in memory only.
    std::map<int, std::string> franchiseUserDataDictionary;
};

struct LastPlayedLevelItem
{
    int templateID = 0;
    std::string gameID;
    int level = 0;
};

struct Rates
{
    int expose = 0;
    int knowledge = 0;
    int failure = 0;
    int voiceSuccess = 0;
    int voiceFailure = 0;
};

struct VocabUserData
{
    std::string ID;
    Rates rates;
};

/// The memory game.
struct VocabsUserData : IUserData
{
    static constexpr ProgressPlace PLACE{Model::VOCABS_USER_DATA_FILE_NAME,
                                         ModelClientServerConstants::GET_VOCABS_USER_DATA_API,
                                         ModelClientServerConstants::SAVE_VOCABS_USER_DATA_API};

    int lastSeenCategory = 0;
    std::vector<LastPlayedLevelItem> lastPlayedLevel;
    std::vector<VocabUserData> vocabsUserDataList;
    /// By word id; in memory only.
    std::map<std::string, Rates> vocabsUserDataDictionary;
};

/// Pairs as two lists of the same length.
struct DictionaryData
{
    std::vector<std::string> keys;
    std::vector<int> values;
};

/// The wheel game, one for each franchise.
struct WheelGameUserData : IUserData
{
    static constexpr ProgressPlace PLACE{Model::WHEEL_GAME_USER_DATA_FILE_NAME,
                                         ModelClientServerConstants::LOAD_USER_DATA_API,
                                         ModelClientServerConstants::SAVE_USER_DATA_API};

    int franchiseID = 0;
    int score = 0;
    int level = 0;
    int bestScore = 0;
    int bonusIndex = 0;
    int offsetVocablary = 0;
    DictionaryData CommonVocabs;
    DictionaryData BonusVocabs;
};

}
