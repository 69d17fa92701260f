#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/core/ref.h"
#include "host/graphics/texture.h"
#include "server/downloads/download_locations.h"

namespace Moonpebble::inline Backend
{

struct CachedItem
{
    std::string fileName;
    std::string eTag;
};

struct CachedItemsData
{
    std::vector<CachedItem> cachedItemsDataList;
};

/// The media kept on the device, and the index of the entity tags under which they were fetched.
class DownloadCache : public Tracked
{
public:
    static constexpr double WRITE_TO_CACHE_RETRY_DELAY = 10;
    /// The sounds last handed out are kept, their files within this many bytes, so that a page that comes back reads
    /// none of them again.
    static constexpr std::size_t KEPT_SOUNDS_BYTES = 8 << 20;

    struct File
    {
        std::string Name;
        std::string ETag;
        std::shared_ptr<const std::string> Body;
        /// The decoded body of an image or a sound, which is kept in its place.
        TexturePtr Texture;
        AudioClipPtr Clip;
    };

    explicit DownloadCache(DownloadLocations& locations) : _locations(locations) {}

    /// A damaged index is an empty one.
    void LoadCachedData();

    /// The slow half of keeping a file, which any thread may do: puts it at its local path.
    static Result<> Store(const File& file, const std::filesystem::path& path);
    /// The other half: lists it. A file that could not be stored is tried again until that succeeds.
    void WriteToCache(const File& file, Result<> stored);
    bool isLatest(const std::string& name, const std::string& eTag) const;

    /// Null when the image is not kept as raw data. A damaged pair is deleted. A picture that is still held, by a
    /// page or by the display, is handed out again instead of being read.
    TexturePtr LoadFromRawCache(const std::string& name);

    /// Null unless the sound was handed out in this run and its file is still cached. Each is a clip of its own, so
    /// that its name is its own too.
    AudioClipPtr LoadKeptSound(const std::string& name);
    /// The newest first: it takes the place of an older version.
    void KeepSound(const std::string& name, const AudioClipPtr& clip);

    /// Whether the server has vouched for the cached copy during this run, by sending it or by naming the tag under
    /// which it was cached. One check in a run is all that a file needs.
    bool IsCheckedThisRun(const std::string& name) const { return _checked.contains(name); }
    void SetCheckedThisRun(const std::string& name, bool isChecked);

    void DeleteAllJsonsFromCache();
    void DeleteCache();
    bool Delete(const std::string& jsonName);

    /// The index is written on a worker. This writes the newest index at once, and no write given to a worker before
    /// it can replace it.
    void FlushIndex();

private:
    /// What the main thread and a worker share of the index's file.
    struct IndexFile
    {
        std::mutex Writing;
        /// Counts the clearings, so that a retried or late write does not bring a cleared file back.
        int Generation = 0;
        /// The number of the newest index on the disk. Each text of the index is numbered as it is taken, so that a
        /// write that a worker starts late does not replace a newer one.
        std::uint64_t Written = 0;
    };

    void UpdateETag(const std::string& name, const std::string& eTag);
    Result<> WriteJSonToCache();
    void WriteIndexInBackground();
    /// Under the file's lock: writes `text` unless a newer index, or a clearing, has come since it was taken.
    static Result<> WriteIndex(IndexFile& file, const std::filesystem::path& path, const std::string& text,
                               std::uint64_t number, int generation);

    void KeepPicture(const std::string& name, const TexturePtr& texture);

    DownloadLocations& _locations;
    CachedItemsData _index;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> _pictures;
    /// The latest handed out first.
    std::list<std::pair<std::string, AudioClipPtr>> _sounds;
    std::size_t _soundBytes = 0;
    std::set<std::string, std::less<>> _checked;
    std::shared_ptr<IndexFile> _indexFile = std::make_shared<IndexFile>();
    bool _isIndexWriting = false;
    bool _isIndexChanged = false;
    /// The number of the last text of the index that was taken for a write.
    std::uint64_t _indexTaken = 0;
};

}
