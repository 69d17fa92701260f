/*
 * Reads and saves the progress of single game, video and collection pages on the server. Each pair
 * of operations builds one address from the page's type and id, gets the record from it through
 * Fetch and posts the whole record back to it. Nothing read is kept here, so a save does not build
 * on an earlier read.
 */
#include "server/progress/server_page_progress_system.h"

#include "host/json/mapping.h"
#include "server/requests/model_client_server_constants.h"

namespace Moonpebble
{

// A new member must be added to its line here too, or it is neither sent nor read.
JSON_RECORD(StepProgressData, id, stepStatus)
JSON_RECORD(StickerItemData, id, count)
JSON_RECORD(GamePageProgressData, stepsProgress)
JSON_RECORD(VideoPageProgressData, movieProgress, movieStarCount, movieUTCTime, stepsProgress)
JSON_RECORD(CollectionPageProgressData, stickers)

using namespace ModelClientServerConstants;

std::string ServerPageProgressSystem::GetPageRequestUrl(const std::string& pageId, const std::string& pageType)
{
    // Escaping keeps an id with a slash in one path segment: "a/b" becomes "a%2Fb". The type goes
    // in as it stands.
    return GetLink(pageType + '/' + Url::EscapeSegment(pageId));
}

// Defined here and not in the header, as only the getters below instantiate it, each with the
// record type of its callback.
template <class T>
void ServerPageProgressSystem::Fetch(std::string url, Found<T> callback)
{
    Get(std::move(url), {this, [callback](const BaseResponseWithData& reply) { callback(reply.GetParsedData<T>()); }});
}

void ServerPageProgressSystem::GetGameProgress(const std::string& gameId, Found<GamePageProgressData> callback)
{
    Fetch(GetPageRequestUrl(gameId, PAGE_PROGRESS_GAMES), std::move(callback));
}

void ServerPageProgressSystem::SaveGameProgress(const std::string& gameId, const GamePageProgressData& data)
{
    // No reply handler goes along: the caller is not told how the save went.
    Post(GetPageRequestUrl(gameId, PAGE_PROGRESS_GAMES), data);
}

void ServerPageProgressSystem::GetVideoProgress(const std::string& videoId, Found<VideoPageProgressData> callback)
{
    Fetch(GetPageRequestUrl(videoId, PAGE_PROGRESS_VIDEOS), std::move(callback));
}

void ServerPageProgressSystem::SaveVideoProgress(const std::string& videoId, const VideoPageProgressData& data)
{
    Post(GetPageRequestUrl(videoId, PAGE_PROGRESS_VIDEOS), data);
}

void ServerPageProgressSystem::GetCollectionProgress(const std::string& collectionId,
                                                     Found<CollectionPageProgressData> callback)
{
    Fetch(GetPageRequestUrl(collectionId, PAGE_PROGRESS_COLLECTIONS), std::move(callback));
}

void ServerPageProgressSystem::SaveCollectionProgress(const std::string& collectionId,
                                                      const CollectionPageProgressData& data)
{
    Post(GetPageRequestUrl(collectionId, PAGE_PROGRESS_COLLECTIONS), data);
}

}
