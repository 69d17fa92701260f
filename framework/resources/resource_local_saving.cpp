/*
 * Keeps resources as files, one folder per kind, and answers lookups from in-memory name lists
 * instead of the disk. Initialize must come first: it sets the folders and lists the files already
 * there. A save encodes on the calling thread, then Store writes in the background and lists the
 * name once the file exists. Get, Remove and RemoveAll do their file work before they return. An
 * id is matched through the file name that FileNameOf derives from it, so each lookup and each
 * write has to go through that function.
 */
#include "framework/resources/resource_local_saving.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "framework/resources/byte_array_envelope.h"
#include "framework/resources/wav_utility.h"
#include "host/core/background.h"
#include "host/core/log.h"
#include "host/files/files.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"
#include "host/text/utf8.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager
{
namespace
{

// Turns an id into one flat file name: each '/' becomes the surrogate, and characters that file
// systems commonly refuse are dropped. For example "pics/a:b?.png" becomes "pics\ab.png".
std::string FileNameOf(std::string id)
{
    std::ranges::replace(id, '/', ResourceLocalSaving::DIRECTORY_SEPARATOR_SURROGATE);
    std::erase_if(id, [](char c) { return std::string_view("?:*\"><|").find(c) != std::string_view::npos; });
    return id;
}

// Wraps an outcome that is known at once in an operation that has already finished, so callers
// handle it just like a background save.
template <class TResult = void>
OperationPtr<TResult> Finished(std::string error)
{
    auto operation = std::make_shared<Operation<TResult>>();
    operation->SetError(std::move(error));
    operation->Finish();
    return operation;
}

Result<ResourceValue> ReadBack(const Files::Path& path, const ResourceSavingInfo& info)
{
    const auto file = Files::Read(path);
    if (!file)
        return Failure{file.Error()};
    // Text is stored without an envelope, so it has to branch off before Unwrap.
    if (info.ResourceType == ResourceType::Json)
        return ResourceValue(Utf8::FromFile(AsText(*file)));

    const auto payload = ByteArrayEnvelope::Unwrap(*file);
    if (!payload)
        return Failure{payload.Error()};
    if (info.ResourceType == ResourceType::Sound)
    {
        // The clip is named after what follows the last dot, "ogg" for "a/b.ogg". Without a dot,
        // rfind gives npos, npos + 1 wraps to 0, and the whole id is the name.
        const auto clip = WavUtility::ToAudioClip(*payload, info.Id.substr(info.Id.rfind('.') + 1));
        if (!clip)
            return Failure{clip.Error()};
        return ResourceValue(*clip);
    }

    const auto decoded = Texture::Decode(*payload);
    if (!decoded)
        return Failure{decoded.Error()};
    const TexturePtr& texture = *decoded;
    texture->SetName(info.Id);
    // The sprite covers the whole texture.
    return ResourceValue(Sprite::Create(texture, Rect{{}, texture->Size()}, Vec2(0)));
}

}

// The names of the stored files by kind. Background saves add to it while other threads read, so
// each method takes the lock for its whole work. Even the lookups need it, because operator[]
// inserts an empty list for a kind not seen before.
class ResourceLocalSaving::NameLists
{
public:
    // Returns a copy, so a caller can walk the names while deletions change the list.
    std::vector<std::string> Of(ResourceType kind)
    {
        const std::scoped_lock lock(_mutex);
        return _names[kind];
    }

    bool Has(ResourceType kind, const std::string& name)
    {
        const std::scoped_lock lock(_mutex);
        return std::ranges::count(_names[kind], name) > 0;
    }

    void Add(ResourceType kind, const std::string& name)
    {
        const std::scoped_lock lock(_mutex);
        // The check and the insertion share one lock, so saving over an existing file does not
        // list its name twice.
        if (std::ranges::count(_names[kind], name) == 0)
            _names[kind].push_back(name);
    }

    void Remove(ResourceType kind, const std::string& name)
    {
        const std::scoped_lock lock(_mutex);
        std::erase(_names[kind], name);
    }

    void Reset(ResourceType kind, std::vector<std::string> names)
    {
        const std::scoped_lock lock(_mutex);
        _names[kind] = std::move(names);
    }

private:
    std::mutex _mutex;
    std::map<ResourceType, std::vector<std::string>> _names;
};

// The lists exist from construction, so a lookup before Initialize finds nothing instead of
// following a null pointer.
ResourceLocalSaving::ResourceLocalSaving() : _savedFilesNames(std::make_shared<NameLists>()) {}

void ResourceLocalSaving::Initialize(std::shared_ptr<const IResourceSavingSettings> settings)
{
    _settings = std::move(settings);
    for (const ResourceType kind : ResourceTypeUtil::UsingResourcesTypes)
    {
        // The reference stays valid while later kinds are added, since std::map does not move its
        // elements.
        const Files::Path& root = _mapFolderPaths[kind] = _settings->GetFolderRoot(kind);
        // A folder that cannot be made is logged and does not stop the other kinds from being set
        // up.
        if (const auto made = Files::CreateFolder(root); !made)
            Log::Error(made.Error());

        std::vector<std::string> names;
        for (const Files::Path& file : Files::FilesIn(root))
            if (!_settings->IsSpared(file.filename()))
                names.push_back(file.filename());
        // Replaces the list rather than adding to it, so a repeated Initialize reflects what is on
        // disk now.
        _savedFilesNames->Reset(kind, std::move(names));
    }
}

std::vector<std::string> ResourceLocalSaving::GetCachedFilesIds(ResourceType kind) const
{
    std::vector<std::string> ids = _savedFilesNames->Of(kind);
    for (std::string& id : ids)
        std::ranges::replace(id, DIRECTORY_SEPARATOR_SURROGATE, '/');
    return ids;
}

bool ResourceLocalSaving::Exists(const ResourceSavingInfo& info) const
{
    // False while a first save is still being written, since the name is listed only afterwards.
    return _savedFilesNames->Has(info.ResourceType, FileNameOf(info.Id));
}

OperationPtr<ResourceValue> ResourceLocalSaving::Get(const ResourceSavingInfo& info)
{
    const ResourceType kind = info.ResourceType;
    // Also protects the at() below: before Initialize no name is listed, so the folder lookup is
    // not reached.
    if (!Exists(info))
        return Finished<ResourceValue>(
            fmt::format("Try to load not cached {0} file with id: {1}", EnumName(kind), info.Id));

    const std::string name = FileNameOf(info.Id);
    auto value = ReadBack(_mapFolderPaths.at(kind) / name, info);
    if (!value)
    {
        // Unlisted even when it cannot be deleted, so that it is fetched again.
        if (!Delete(kind, name))
            _savedFilesNames->Remove(kind, name);
        return Finished<ResourceValue>(value.Error());
    }

    auto operation = std::make_shared<Operation<ResourceValue>>();
    operation->SetResultDataTyped(*std::move(value));
    operation->Finish();
    return operation;
}

OperationPtr<> ResourceLocalSaving::Save(const ResourceSavingInfo& info, const ResourceValue& value)
{
    // ValueAs gives an empty value when the variant holds another type. A texture or clip then
    // arrives as null and the overload throws, while a text is stored empty.
    switch (info.ResourceType)
    {
    case ResourceType::Json: return Save(ValueAs<std::string>(value), info.Id);
    case ResourceType::Sprite: return Save(ValueAs<TexturePtr>(value), info.Id);
    case ResourceType::Sound: return Save(ValueAs<AudioClipPtr>(value), info.Id);
    default: return Finished("Cannot save type " + EnumName(info.ResourceType));
    }
}

OperationPtr<> ResourceLocalSaving::Save(const std::string& text, const std::string& id)
{
    return Store(id, ResourceType::Json, ToBytes(text));
}

OperationPtr<> ResourceLocalSaving::Save(const TexturePtr& texture, const std::string& id)
{
    if (!texture)
        throw std::invalid_argument("There is no texture to save as " + id);
    const auto png = texture->EncodeToPng();
    // An encoding failure is returned as a finished operation and nothing is written.
    return png ? Store(id, ResourceType::Sprite, ByteArrayEnvelope::Wrap(*png)) : Finished(png.Error());
}

OperationPtr<> ResourceLocalSaving::Save(const AudioClipPtr& clip, const std::string& id)
{
    if (!clip)
        throw std::invalid_argument("There is no sound to save as " + id);
    return Store(id, ResourceType::Sound, ByteArrayEnvelope::Wrap(WavUtility::FromAudioClip(*clip)));
}

OperationPtr<> ResourceLocalSaving::Remove(const ResourceSavingInfo& info)
{
    return Finished(Exists(info) ? Delete(info.ResourceType, FileNameOf(info.Id)).Error()
                                 : "Try to remove not cached file " + info.Id);
}

OperationPtr<> ResourceLocalSaving::RemoveAll(ResourceType kind)
{
    // Walks a copy of the list, because Delete removes names from the original. Names deleted
    // before an error stay removed.
    for (const std::string& name : _savedFilesNames->Of(kind))
        if (const auto deleted = Delete(kind, name); !deleted)
            return Finished(deleted.Error());
    return Operation<>::getFinalizedOperation();
}

OperationPtr<> ResourceLocalSaving::RemoveAll()
{
    // The error can be read right away, because removal for one kind is finished when it returns.
    for (const ResourceType kind : ResourceTypeUtil::UsingResourcesTypes)
        if (OperationPtr<> removal = RemoveAll(kind); removal->IsError())
            return removal;
    return Operation<>::getFinalizedOperation();
}

std::uintmax_t ResourceLocalSaving::GetCacheSizeInBytes() const
{
    std::uintmax_t total = 0;
    for (const auto& [kind, root] : _mapFolderPaths)
        for (const Files::Path& file : Files::FilesIn(root))
        {
            // The error_code overload does not throw if a file vanishes during the walk. On error
            // the size is the largest uintmax_t, so 0 is added instead.
            std::error_code error;
            const std::uintmax_t size = std::filesystem::file_size(file, error);
            total += error ? 0 : size;
        }
    return total;
}

OperationPtr<> ResourceLocalSaving::Store(const std::string& id, ResourceType kind, Bytes content)
{
    // Has to precede the use of _settings, which is null until Initialize.
    if (!isInitialized())
        return Finished("Need initialize before using");
    const std::string name = FileNameOf(id);
    // The surrogate is an ordinary character on the devices' file systems.
    if (!Files::IsSafeName(Strings::Replace(name, "\\", "_")) || _settings->IsSpared(name))
        return Finished("No file can be named after the id " + id);

    auto operation = std::make_shared<Operation<>>();
    // Captures the shared lists and copies of the rest, not this, so the write can end after the
    // cache is destroyed.
    RunInBackground([operation, kind, name, names = _savedFilesNames, path = _mapFolderPaths.at(kind) / name,
                     content = std::move(content)] {
        // Listed only after a successful write, so a listed name has a file behind it.
        if (const auto written = Files::Write(path, content))
            names->Add(kind, name);
        else
            operation->SetError(written.Error());
        // Comes last, so whoever waits for the operation already sees the error or the listed
        // name.
        operation->Finish();
    });
    return operation;
}

Result<> ResourceLocalSaving::Delete(ResourceType kind, const std::string& name)
{
    // The file goes first and the name after it. If deletion fails the name stays listed, and Get
    // unlists it itself.
    Result<> deleted = Files::Delete(_mapFolderPaths.at(kind) / name);
    if (deleted)
        _savedFilesNames->Remove(kind, name);
    return deleted;
}

}
