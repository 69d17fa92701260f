/*
 * Declares the progress records of game, video and collection pages, the interface that loads and
 * saves them, and its server implementation. A load answers through its callback, while a save
 * hands over a complete record and reports nothing back. Callers can hold the interface alone; the
 * request machinery comes in only with the implementing class.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/requests/base_request_api_system.h"

namespace Moonpebble::inline Backend
{

/// `stepStatus` is free text; these are the usual states.
enum class StepStatusType
{
    Unknown,
    Default,
    Success,
    Fail,
};

// The status is kept as text and not as the enum, so a value outside the usual ones survives
// loading and saving unchanged.
struct StepProgressData
{
    std::string id;
    std::string stepStatus;
};

struct StickerItemData
{
    std::string id;
    int count = 0;
};

struct GamePageProgressData
{
    std::vector<StepProgressData> stepsProgress;
};

struct VideoPageProgressData
{
    int movieProgress = 0;
    int movieStarCount = 0;
    std::int64_t movieUTCTime = 0;
    std::vector<StepProgressData> stepsProgress;
};

struct CollectionPageProgressData
{
    std::vector<StickerItemData> stickers;
};

/// The user's progress on single pages. A callback gets none when the record could not be had.
class IServerPageProgressSystem
{
public:
    // The optional is passed by reference for the length of the call: copy what must outlast it.
    template <class T>
    using Found = Callback<const std::optional<T>&>;

    // Lets an implementation be destroyed through this interface.
    virtual ~IServerPageProgressSystem() = default;

    virtual void GetGameProgress(const std::string& gameId, Found<GamePageProgressData> callback) = 0;
    virtual void SaveGameProgress(const std::string& gameId, const GamePageProgressData& data) = 0;
    virtual void GetVideoProgress(const std::string& videoId, Found<VideoPageProgressData> callback) = 0;
    virtual void SaveVideoProgress(const std::string& videoId, const VideoPageProgressData& data) = 0;
    virtual void GetCollectionProgress(const std::string& collectionId, Found<CollectionPageProgressData> callback) = 0;
    virtual void SaveCollectionProgress(const std::string& collectionId, const CollectionPageProgressData& data) = 0;
};

class ServerPageProgressSystem final : public BaseRequestApiSystem, public IServerPageProgressSystem
{
public:
    // Takes the raw id and escapes it itself; an id escaped beforehand would be escaped twice,
    // with %2F turning into %252F.
    static std::string GetPageRequestUrl(const std::string& pageId, const std::string& pageType);

    void GetGameProgress(const std::string& gameId, Found<GamePageProgressData> callback) override;
    void SaveGameProgress(const std::string& gameId, const GamePageProgressData& data) override;
    void GetVideoProgress(const std::string& videoId, Found<VideoPageProgressData> callback) override;
    void SaveVideoProgress(const std::string& videoId, const VideoPageProgressData& data) override;
    void GetCollectionProgress(const std::string& collectionId, Found<CollectionPageProgressData> callback) override;
    void SaveCollectionProgress(const std::string& collectionId, const CollectionPageProgressData& data) override;

private:
    // The common path of the three getters. Its body is in the .cpp, so it can be instantiated
    // only there.
    template <class T>
    void Fetch(std::string url, Found<T> callback);
};

}
