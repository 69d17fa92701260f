#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/net/backoff.h"
#include "host/scene/component.h"
#include "server/downloads/download_cache.h"
#include "server/downloads/download_locations.h"
#include "server/downloads/download_payload.h"
#include "server/downloads/last_good_texts.h"

namespace Moonpebble::inline Backend
{

/// The one queue through which the pages' files arrive: from the cache, the shipped copy or the media servers.
///
/// A callback runs at most once, and may run inside the call that gave it: count a pending item before asking for it.
/// `onError` runs at once for a bad name or a file that does not decode, otherwise after the last attempt. A picture,
/// sound or video whose server was out of reach is asked for again once it answers, and its callback may then still
/// run after `onError` has. A content file or page record that has been read in this run stands in for a later
/// download of it that fails, is left unanswered or cannot be read.
class DownloadManager final : public Component
{
public:
    static constexpr std::size_t MAX_DOWNLOADS_AT_SAME_TIME = 5;
    static constexpr int MAX_RETRIES = 5;
    static constexpr float WEB_REQUEST_TIME_OUT = 60;
    /// Real seconds between the attempts at a file whose server did not answer: doubled each time, up to the longest.
    /// While a server is silent one request at a time asks it for all its files, so a short longest pause costs little
    /// and fills the pages in soon after it is back.
    static constexpr double FIRST_RETRY_DELAY = Moonpebble::FIRST_RETRY_DELAY;
    static constexpr double LONGEST_RETRY_DELAY = Moonpebble::LONGEST_RETRY_DELAY;

    /// The name without ".json", and the file's text.
    using JSonCallback = Callback<const std::string&, const std::string&>;
    using TextureList = std::shared_ptr<std::vector<TexturePtr>>;
    using SlotCallback = Callback<const TextureList&, const TexturePtr&, int>;

    /// Made on first use unless the scene holds one.
    static Ref<DownloadManager> Instance();

    void OnCreated() override;
    void Update() override;
    void OnQuit() override { _cache.FlushIndex(); }

    /// Loads the cache index.
    void Init(const Callback<>& callback);

    /// A name that holds the back-page key is ignored: no callback ever runs.
    void GetJSon(const std::string& name, JSonCallback callback, Callback<> onError = {}, bool isPreload = false);
    void GetTexture(const std::string& name, Callback<TexturePtr> callback, Callback<> onError = {},
                    bool isPreload = false);
    /// For one slot of a list, which the callback fills. Never a preload.
    void GetTexture(const std::string& name, SlotCallback callback, TextureList texturesHolder, int ID,
                    Callback<> onError = {});
    /// The clip is named `soundType`.
    void GetAudio(const std::string& name, Callback<AudioClipPtr> callback, std::string soundType,
                  Callback<> onError = {}, bool isPreload = false);
    /// The callback gets the path of a local file.
    void GetVideo(const std::string& name, Callback<const std::string&> callback, Callback<> onError = {},
                  bool isPreload = false);

    /// Warms the cache with every medium that a page record names.
    void PreloadMedia(std::string_view record);

    /// Drops the waiting requests without calling them back; running downloads go on.
    void StopAllDownloads();
    bool IsIdle() const { return inProgressDownloadsDictionary.empty() && _answeredDownloads.empty(); }
    /// Whether a file of that name is still on its way: asked for, or waiting for its server or the network, which may
    /// be after its callbacks were told that it failed.
    bool IsAsked(const std::string& name) const;

    /// A local path when the video is cached, else the address to stream it from.
    std::string GetVideoUrl(const std::string& name) { return _locations.GetVideoUrl(name); }
    /// Whether this is the picture that the content names where it has none.
    static bool IsResorcePlaceholder(std::string_view name);
    const std::filesystem::path& AppRoot() { return _locations.AppRoot(); }

    void DeleteCache();
    /// True when a cached JSON file of that name was deleted.
    bool Delete(const std::string& jsonName) { return _cache.Delete(jsonName); }

private:
    struct RequestKind;

    /// What each kind of request hands on, and to whom.
    struct JSonDownloadItemCallbackInfo
    {
        JSonCallback callback;
        std::string jsonName;
    };
    struct TextureDownloadItemCallbackInfo
    {
        Callback<TexturePtr> callback;
    };
    struct Texture2DownloadItemCallbackInfo
    {
        SlotCallback callback;
        TextureList texturesHolder;
        int ID = 0;
    };
    struct AudioDownloadItemCallbackInfo
    {
        Callback<AudioClipPtr> callback;
        std::string soundType;
    };
    struct VideoDownloadItemCallbackInfo
    {
        Callback<const std::string&> callback;
    };

    struct DownloadItemCallbackInfo
    {
        std::variant<JSonDownloadItemCallbackInfo, TextureDownloadItemCallbackInfo, Texture2DownloadItemCallbackInfo,
                     AudioDownloadItemCallbackInfo, VideoDownloadItemCallbackInfo>
            request;
        Callback<> onErrorCallback;
    };

    struct DownloadItem
    {
        std::string key;
        DownloadType type;
        /// Stays set when a normal request promotes the item.
        bool isPreload = false;
        int retries = 0;
        std::vector<DownloadItemCallbackInfo> callbackInfo;
        Backoff backoff{FIRST_RETRY_DELAY, LONGEST_RETRY_DELAY};
    };

    using ItemPtr = std::shared_ptr<DownloadItem>;
    using Queue = std::deque<ItemPtr>;

    /// Why an attempt failed, which decides when, and whether, the file is asked for again.
    enum class Fault
    {
        None,
        /// The server could not be reached or could not serve: later, and again once it answers.
        Outage,
        /// The device has no network: at once, as long as attempts are left, and again once it is back.
        Offline,
        /// The server answered no: at once, as long as attempts are left.
        Refused,
        /// Never again during this run.
        Undecodable,
    };

    /// A file whose server did not answer, until the time of its next attempt.
    struct WaitingItem
    {
        ItemPtr item;
        double due = 0;
        /// Who serves it, and when it began to wait, in `_happenings`.
        std::string server;
        std::uint64_t since = 0;
    };

    void Get(const RequestKind& kind, const std::string& name, DownloadItemCallbackInfo info, bool isPreload);
    /// Whether an item of that file was already asked for, which now also serves this request.
    bool IsAddedToExistingDownloadItem(DownloadType type, const std::string& key, DownloadItemCallbackInfo& info,
                                       bool isPreload);
    Queue& QueueOf(const DownloadItem& item)
    {
        return item.isPreload ? lowPriorityNextDownloadsDictionary : highPriorityNextDownloadsDictionary;
    }
    /// Between frames only a download that goes straight to the server may start: any other may call back at once.
    void DownloadNextItem(bool isOnlyToServer = false);
    bool GoesStraightToServer(const DownloadItem& item);

    /// One attempt: each source hands on to the next when it has nothing usable.
    void TryCache(const ItemPtr& item);
    void TryShippedCopy(const ItemPtr& item);
    void TryServer(const ItemPtr& item);
    void OnCacheHit(const ItemPtr& item, const DownloadPayload& payload);
    /// What the server gave, or else the last good copy of a content file or page record.
    void OnServerDownloadEnd(const ItemPtr& item, Result<DownloadPayload> payload, Fault fault);
    /// A content file or page record that has a last good copy waits for the server only so long.
    void AwaitWithLastGoodCopy(const ItemPtr& item);

    using FetchCallback = std::function<void(const Result<DownloadPayload>&, Fault)>;
    /// What is read from anywhere but the cache itself is stored in it.
    Routine Fetch(ItemPtr item, std::string url, FetchCallback done);
    Routine CheckForLatestVersion(ItemPtr item);

    /// An attempt is over: the item leaves the running ones, and its outcome is handed on.
    void OnDownloadEnd(const ItemPtr& item, const Result<DownloadPayload>& payload, Fault fault = Fault::None);
    /// The server's answer is in, perhaps between frames: the item gives up its place, and the next download starts.
    void OnAnswerIn(const ItemPtr& item);
    void OnDownloadSuccess(const ItemPtr& item, const DownloadPayload& payload);
    void OnDownloadError(const ItemPtr& item, const std::string& error, Fault fault);

    /// Until its next attempt, which comes sooner when the server is heard from.
    void WaitForServer(const ItemPtr& item);
    /// Whether anybody still waits for the file itself, rather than only for news of a failure.
    static bool IsAwaited(const DownloadItem& item);
    /// A request to `url`, sent as happening `sentAt`, has had an answer: the files of that server that were waiting
    /// before it was sent go now.
    void OnServerAnswered(const std::string& url, std::uint64_t sentAt);
    /// The network is back.
    void AskAllAgainNow();
    void Hurry(WaitingItem& waiting);
    /// A file that does not decode is not asked for again during the run.
    void RememberUndecodable(const std::string& key, const std::string& reason);

    DownloadLocations _locations;
    DownloadCache _cache{_locations};
    LastGoodTexts _lastGoodTexts;
    /// Keyed by file name, in the order of asking.
    Queue inProgressDownloadsDictionary;
    /// Those whose answer is in, until the frame hands it on. They take no place among the downloads at a time.
    Queue _answeredDownloads;
    Queue highPriorityNextDownloadsDictionary;
    Queue lowPriorityNextDownloadsDictionary;
    std::vector<WaitingItem> _waitingForServer;
    /// Counts the requests sent and the waits begun, which tells which came first.
    std::uint64_t _happenings = 0;
    bool _wasOffline = false;
    /// Since the last frame.
    bool _isServerHeard = false;
    /// File names, and why they do not decode.
    std::map<std::string, std::string, std::less<>> _undecodable;
};

}
