/*
 * Keeps downloaded files on the disk, an index of their entity tags, and the pictures and sounds
 * of this run in memory. A new file passes through `Store`, which may run on a worker, and then
 * `WriteToCache`, which lists its tag and has the index written. Workers touch no member of the
 * cache directly: they get a finished text and share only the `IndexFile`, whose lock, numbers and
 * generation decide whether a late write still counts. Lookups try what is in memory before they
 * read the disk.
 */
#include "server/downloads/download_cache.h"

#include <algorithm>

#include "app/log/qv_debug.h"
#include "host/core/background.h"
#include "host/core/log.h"
#include "host/core/routine.h"
#include "host/files/files.h"
#include "host/json/json.h"
#include "server/downloads/texture_helper.h"
#include "server/storage/save_manager.h"

namespace Moonpebble::inline Backend
{
namespace
{

void WarnOfFailure(const Result<>& outcome)
{
    if (!outcome)
        Log::Warning(outcome.Error());
}

void DeleteOrReport(const Files::Path& path)
{
    WarnOfFailure(Files::Delete(path));
}

}

void DownloadCache::LoadCachedData()
{
    const auto stored = Files::ReadText(_locations.GetLocalFilePath(CACHED_DATA));
    // The preloaded index is a fallback for a missing local one only. A local index that is there
    // but cannot be parsed leads to an empty index, not to the preloaded one.
    const auto text = stored ? stored : Files::ReadText(DownloadLocations::GetPreloadedFilePath(CACHED_DATA));
    QvDebug::Log(text ? "DownloadManager: Cache file exists" : "DownloadManager: Cache file doesn't exist");

    const auto index = Json::Read<CachedItemsData>(text.ValueOr(""));
    if (!index && text)
        QvDebug::LogError(fmt::format("DownloadManager: Cannot read {}: {}", CACHED_DATA, index.Error()));
    if (!index)
        QvDebug::Log("DownloadManager: CreateCachedItemsData");
    _index = index.ValueOr({});
    // An index that came from the preloaded file is written to the local path, where the next
    // start finds it first.
    if (index && !stored)
        WarnOfFailure(WriteJSonToCache());
}

Result<> DownloadCache::Store(const File& file, const Files::Path& path)
{
    // The raw pair replaces the encoded file, which is deleted only once the pair is saved. If
    // there is no texture, or saving it fails, the body is written instead, so `Body` must be set
    // even for an image.
    if (file.Texture && TextureHelper::SaveRawTextureData(*file.Texture, path))
    {
        DeleteOrReport(path);
        return {};
    }
    Result<> written = Files::WriteText(path, *file.Body);
    // An older pair would hide the new file.
    if (written)
        TextureHelper::DeleteRawTextureData(path);
    return written;
}

void DownloadCache::WriteToCache(const File& file, Result<> stored)
{
    // Memory and index change only after the file is on the disk, so the index does not name a
    // version whose storing failed.
    if (stored)
    {
        // A newer version takes the place of the one that is held.
        if (file.Texture)
            KeepPicture(file.Name, file.Texture);
        if (file.Clip)
            KeepSound(file.Name, file.Clip);
        return UpdateETag(file.Name, file.ETag);
    }

    QvDebug::LogError("DownloadManager: WriteToCache error - " + file.Name);
    QvDebug::LogError(stored.Error());
    // The copy of `file` keeps its body and media alive until the retry. `DeleteCache` raises the
    // generation, and a retry from before it then does nothing.
    const auto retry = [this, file, generation = _indexFile->Generation] {
        if (generation == _indexFile->Generation)
            WriteToCache(file, Store(file, _locations.GetLocalFilePath(file.Name)));
    };
    CallAfter(WRITE_TO_CACHE_RETRY_DELAY, {this, retry});
}

void DownloadCache::UpdateETag(const std::string& name, const std::string& eTag)
{
    auto& items = _index.cachedItemsDataList;
    if (const auto item = std::ranges::find(items, name, &CachedItem::fileName); item != items.end())
        item->eTag = eTag;
    else
        items.push_back({name, eTag});
    // Must be set before the call, which returns at once when nothing is marked as changed.
    _isIndexChanged = true;
    WriteIndexInBackground();
}

Result<> DownloadCache::WriteJSonToCache()
{
    // Runs on the calling thread, and waits there if a worker holds the file's lock. Its number is
    // higher than those of all texts taken before it.
    return WriteIndex(*_indexFile, _locations.GetLocalFilePath(CACHED_DATA), Json::Write(_index), ++_indexTaken,
                      _indexFile->Generation);
}

Result<> DownloadCache::WriteIndex(IndexFile& file, const std::filesystem::path& path, const std::string& text,
                                   std::uint64_t number, int generation)
{
    const std::scoped_lock lock(file.Writing);
    // A write that is out of date counts as a success, so nobody repeats it. If a worker holds
    // text 4 and a flush writes text 5 first, 4 is not above `Written` and is dropped.
    if (generation != file.Generation || number <= file.Written)
        return {};
    Result<> written = Files::WriteText(path, text);
    // Left alone on failure, so that the number on record is still that of the text last written.
    if (written)
        file.Written = number;
    return written;
}

void DownloadCache::WriteIndexInBackground()
{
    // Replacing the file may wait for the disk, and a page's files arrive several in a frame: one write at a time
    // takes all the changes that came in during the last.
    if (_isIndexWriting || !_isIndexChanged)
        return;
    _isIndexWriting = true;
    // Cleared as the text is taken, so a change made during the write sets it anew. If three files
    // arrive together, the first starts a write, and the other two are covered by one more when
    // that ends.
    _isIndexChanged = false;
    const auto outcome = std::make_shared<Result<>>();
    // The text is made here, on the calling thread, because `_index` has no lock. The worker holds
    // its own share of the `IndexFile`, so the mutex outlives the cache if need be.
    RunInBackground([outcome, file = _indexFile, generation = _indexFile->Generation, number = ++_indexTaken,
                     path = _locations.GetLocalFilePath(CACHED_DATA),
                     text = Json::Write(_index)] { *outcome = WriteIndex(*file, path, text, number, generation); },
                    {this, [this, outcome] {
                         _isIndexWriting = false;
                         if (*outcome)
                             return WriteIndexInBackground();
                         QvDebug::LogError("DownloadManager: WriteToCache error - " + std::string(CACHED_DATA));
                         QvDebug::LogError(outcome->Error());
                         // The failed text is not kept: the retry takes the index as it is by
                         // then. If another change has started a write in the meantime, the retry
                         // finds nothing left to do.
                         _isIndexChanged = true;
                         CallAfter(WRITE_TO_CACHE_RETRY_DELAY, {this, [this] { WriteIndexInBackground(); }});
                     }});
}

void DownloadCache::FlushIndex()
{
    // A write still with a worker may be lost at the end of the run, and holds no more than what is in memory.
    if (std::exchange(_isIndexChanged, false) || _isIndexWriting)
        WarnOfFailure(WriteJSonToCache());
}

bool DownloadCache::isLatest(const std::string& name, const std::string& eTag) const
{
    // Asks the index alone; whether the file is still on the disk is not looked at.
    const auto item = std::ranges::find(_index.cachedItemsDataList, name, &CachedItem::fileName);
    if (item == _index.cachedItemsDataList.end())
        return false;
    if (item->eTag != eTag)
        QvDebug::Log("DownloadManager: file is need to be updated - " + name);
    return item->eTag == eTag;
}

TexturePtr DownloadCache::LoadFromRawCache(const std::string& name)
{
    // A picture that is still held is the latest this run knows of, and is handed out without asking the disk.
    if (const auto kept = _pictures.find(name); kept != _pictures.end())
        if (TexturePtr texture = kept->second.lock())
            return texture;
    const Files::Path path = _locations.GetLocalFilePath(name);
    if (!TextureHelper::isExistInRawCache(path))
        return nullptr;
    const auto texture = TextureHelper::LoadRawTextureData(path);
    if (!texture)
    {
        // Removed so that later calls do not try to read the damaged pair again.
        TextureHelper::DeleteRawTextureData(path);
        return nullptr;
    }
    (*texture)->SetName(name);
    KeepPicture(name, *texture);
    return *texture;
}

void DownloadCache::KeepPicture(const std::string& name, const TexturePtr& texture)
{
    // The map holds weak pointers and so keeps no picture alive. Entries of pictures that are gone
    // are swept here, or their names would pile up.
    std::erase_if(_pictures, [](const auto& entry) { return entry.second.expired(); });
    _pictures[name] = texture;
}

AudioClipPtr DownloadCache::LoadKeptSound(const std::string& name)
{
    const auto kept = std::ranges::find(_sounds, name, &decltype(_sounds)::value_type::first);
    if (kept == _sounds.end())
        return nullptr;
    // The file may have been deleted since, and a sound without its file no longer counts as
    // cached.
    if (!Files::Exists(_locations.GetLocalFilePath(name)))
    {
        _soundBytes -= kept->second->StoredBytes();
        _sounds.erase(kept);
        return nullptr;
    }
    // Moves the node to the front without copying it, and `kept` stays valid. The back of the list
    // is thus the sound unused for longest, which `KeepSound` drops first.
    _sounds.splice(_sounds.begin(), _sounds, kept);
    return kept->second->Copy(name);
}

void DownloadCache::KeepSound(const std::string& name, const AudioClipPtr& clip)
{
    // The older version goes first, or its bytes would be counted along with the new ones.
    if (const auto older = std::ranges::find(_sounds, name, &decltype(_sounds)::value_type::first);
        older != _sounds.end())
    {
        _soundBytes -= older->second->StoredBytes();
        _sounds.erase(older);
    }
    _sounds.emplace_front(name, clip);
    _soundBytes += clip->StoredBytes();
    // The limit is 8 MiB. With 2 MiB and an older 5 MiB held, adding 3 MiB makes 10, so the 5 is
    // dropped and 5 remain. A clip above the limit by itself empties the whole list, itself
    // included, and the sum ends at 0.
    while (_soundBytes > KEPT_SOUNDS_BYTES)
    {
        _soundBytes -= _sounds.back().second->StoredBytes();
        _sounds.pop_back();
    }
}

void DownloadCache::SetCheckedThisRun(const std::string& name, bool isChecked)
{
    if (isChecked)
        _checked.insert(name);
    else
        _checked.erase(name);
}

void DownloadCache::DeleteAllJsonsFromCache()
{
    // Only files are removed here; the index and the names checked in this run stay as they are.
    for (const Files::Path& file : Files::FilesIn(_locations.AppRoot()))
        if (file.extension() == JSON_TYPE_EXT && DownloadLocations::IsConfigFile(file.filename().string()))
            DeleteOrReport(file);
    DeleteOrReport(_locations.AppRoot() / JSONS_PATH);
}

void DownloadCache::DeleteCache()
{
    // The folder of the `SaveManager` is spared, since it is no part of the cache.
    for (const Files::Path& folder : Files::FoldersIn(_locations.AppRoot()))
        if (folder.filename() != SaveManager::FOLDER_NAME)
            DeleteOrReport(folder);
    // With the lock held, no worker is in the middle of writing the index as it is deleted. One
    // that waits for the lock finds the generation raised and writes nothing. `_isIndexWriting` is
    // left alone, because the end of that write resets it.
    const std::scoped_lock lock(_indexFile->Writing);
    DeleteOrReport(_locations.GetLocalFilePath(CACHED_DATA));
    _index = {};
    _pictures.clear();
    _sounds.clear();
    _soundBytes = 0;
    _checked.clear();
    _isIndexChanged = false;
    ++_indexFile->Generation;
}

bool DownloadCache::Delete(const std::string& jsonName)
{
    if (jsonName.empty())
        return false;
    const Files::Path file = _locations.GetLocalFilePath(DownloadLocations::WithJsonExtension(jsonName));
    // True only if the file was there and could be deleted.
    return Files::Exists(file) && Files::Delete(file);
}

}
