/*
 * Turns a file name into the places where the file may be: a path in the cache, a path in the
 * shipped copy and a server address. The extension and a few fixed names choose the folder, and
 * the part after the last separator is the file, so folders in a name make no difference to it.
 * Server addresses stand on three roots that are kept between calls and compared with the current
 * environment or product on use. A changed main root also empties the media and CDN roots, so an
 * address must be asked for through the root methods and not read from the members.
 */
#include "server/downloads/download_locations.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app/environments/multi_environments.h"
#include "app/log/qv_debug.h"
#include "host/core/services.h"
#include "host/device/device.h"
#include "host/files/files.h"
#include "host/files/folders.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"
#include "host/text/url.h"
#include "server/downloads/download_payload.h"
#include "server/model.h"
#include "server/user/product_id.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline Backend
{
namespace
{

using Strings::Contains;

constexpr char RESOLUTION_HIGH[] = "_H.mp4";
constexpr char RESOLUTION_MEDIUM[] = "_M.mp4";
constexpr char RESOLUTION_LOW[] = "_L.mp4";
constexpr char RESOLUTION_TINY[] = "_T.mp4";

std::string ProductSegment()
{
    return Url::EscapeSegment(ProductId::Full());
}

// Brings a configured address into the form in which roots are kept: product id filled in, forward
// slashes, no slash at the end, so callers can add "/" themselves.
std::string AsRoot(std::string_view url)
{
    std::string root = Strings::Replace(Strings::Replace(url, Model::PRODUCT_NAME, ProductSegment()), "\\", "/");
    // "a/b//" has its last other character at 2, so the erase starts at 3 and leaves "a/b". With
    // no other character the search gives npos, npos + 1 is 0, and the root becomes empty.
    root.erase(root.find_last_not_of('/') + 1);
    return root;
}

/// The lines that frame the change of a root.
struct RootLog
{
    const char* Before;
    const char* After;
};

constexpr RootLog ROOT_URL_LOG{"DownloadManager: RootUrl before ", "DownloadManager: RootUrl after "};
constexpr RootLog MEDIA_ROOT_URL_LOG{"DownloadManager: MediaRootUrl before =", "DownloadManager: MediaRootUrl after ="};
constexpr RootLog CDN_URL_LOG{"DownloadManager: CDNUrl before ", "DownloadManager: CDNUrl after "};

void SetRoot(std::string& root, std::string_view url, const RootLog& log)
{
    QvDebug::LogInit(log.Before + root);
    root = AsRoot(url);
    QvDebug::LogInit(log.After + root);
}

// The language is asked for on each call, so a change of language moves the shipped paths at once.
Files::Path PreloadedCacheUrl()
{
    return Service<Folders>().Shipped() / Strings::ToLower(EnumName(UserDataManager::Instance()->AppLanguage()));
}

}

std::string DownloadLocations::FileNamePart(std::string_view name)
{
    // In "a/b\c.png" the last separator is at 3, which leaves "c.png". Without a separator npos +
    // 1 is 0 and the whole name stays; a name that ends in a separator gives an empty one.
    return std::string(name.substr(name.find_last_of("/\\") + 1));
}

std::string DownloadLocations::WithJsonExtension(const std::string& name)
{
    return Contains(name, JSON_TYPE_EXT) ? name : name + JSON_TYPE_EXT;
}

bool DownloadLocations::IsImage(std::string_view name)
{
    return Contains(name, PNG_TYPE_EXT) || Contains(name, JPG_TYPE_EXT);
}

bool DownloadLocations::IsConfigFile(std::string_view name)
{
    constexpr std::array NAMES{Model::PROPERTIES_URL, Model::EXTERNAL_SDKS_URL, Model::CONFIG_SETTINGS_URL,
                               Model::LANGUAGES_URL};
    return std::ranges::any_of(NAMES, [&](const char* configName) { return Contains(name, configName); });
}

std::string DownloadLocations::GetVideoNameWithResolution(std::string name)
{
    // "clip_H.mp4" becomes "clip_T.mp4". A name with none of these endings comes back unchanged,
    // so applying this twice does no harm.
    for (const char* resolution : {RESOLUTION_HIGH, RESOLUTION_MEDIUM, RESOLUTION_LOW})
        name = Strings::Replace(name, resolution, RESOLUTION_TINY);
    return name;
}

std::string DownloadLocations::GetDirectoryName(const std::string& name)
{
    // The empty folder puts a file straight into the root of the cache or shipped copy, since
    // appending an empty path adds no level. CACHED_DATA must match the whole name, whereas a
    // config name may stand anywhere in it.
    if (Contains(name, JSON_TYPE_EXT))
        return name == CACHED_DATA || IsConfigFile(name) ? "" : JSONS_PATH;
    if (IsImage(name))
        return IMAGES_PATH;
    if (Contains(name, OGG_TYPE_EXT))
        return AUDIO_PATH;
    if (Contains(name, MP4_TYPE_EXT))
        return VIDEO_PATH;
    QvDebug::LogError("DownloadManager: GetDirectoryName - Unknown file type, url=" + name);
    return "";
}

const Files::Path& DownloadLocations::AppRoot()
{
    // Asked for once and then kept for the life of this object.
    if (_appRoot.empty())
    {
        _appRoot = Service<Folders>().Data();
        QvDebug::LogInit("DownloadManager: AppRoot = " + _appRoot.string());
    }
    return _appRoot;
}

Files::Path DownloadLocations::GetLocalFilePath(const std::string& name)
{
    return AppRoot() / GetDirectoryName(name) / FileNamePart(name);
}

Files::Path DownloadLocations::GetPreloadedFilePath(const std::string& name)
{
    return PreloadedCacheUrl() / GetDirectoryName(name) / FileNamePart(name);
}

namespace
{

std::string FileReadPath(const Files::Path& file)
{
    const std::string escaped = Url::FromPath(file).substr(std::size(FILE_PREF_UNIX) - 1);
    const Device& device = Service<Device>();
    if (device.IsAndroid() || device.IsIos())
        return FILE_PREF_UNIX + escaped;
    return FILE_PREF + escaped.substr(std::min(escaped.find_first_not_of('/'), escaped.size()));
}

}

std::string DownloadLocations::GetLocalFileReadPath(const std::string& name)
{
    return FileReadPath(GetLocalFilePath(name));
}

std::string DownloadLocations::GetPreloadedFileReadPath(const std::string& name)
{
    return FileReadPath(GetPreloadedFilePath(name));
}

bool DownloadLocations::isLocalPath(std::string_view url)
{
    // An address that gives no file path counts as not local.
    const std::optional<Files::Path> path = Url::ToPath(url);
    return path && path->string().starts_with(AppRoot().string());
}

std::string DownloadLocations::GetServerPath(const std::string& name)
{
    const std::string file = Url::EscapeSegment(FileNamePart(name));
    // Must come before the config test below, which matches this name too and would send it to the
    // main root under the short product id.
    if (Contains(name, Model::CONFIG_SETTINGS_URL))
        return fmt::format("{}/{}", MediaRootUrl(), file);
    if (IsConfigFile(name))
        return fmt::format("{}/{}/{}", RootUrl(), ProductId::SHORT, file);
    if (Contains(name, MP4_TYPE_EXT))
        return fmt::format("{}/{}/{}", CDNUrl(), VIDEO_PATH, file);
    return fmt::format("{}/{}/{}", MediaRootUrl(), GetDirectoryName(name), file);
}

std::string DownloadLocations::GetVideoUrl(const std::string& name)
{
    const std::string variant = GetVideoNameWithResolution(name);
    const std::string file = FileNamePart(variant);
    // Only logged: from here on the name without its folders is used.
    if (file != variant)
        QvDebug::LogError("DownloadManager: GetVideoUrl - fileName contains folder/s, fileName=" + variant);

    // A video that came with the app plays from there until the cache has one of its own.
    for (const Files::Path& copy : {GetLocalFilePath(file), GetPreloadedFilePath(file)})
        if (IsWholeVideo(copy))
            return copy.string();
    return fmt::format("{}/{}/{}", CDNUrl(), VIDEO_PATH, Url::EscapeSegment(file));
}

void DownloadLocations::ForgetProductRoots()
{
    // _rootUrl needs no clearing, as RootUrl compares it on each call. An empty media root fails
    // the ending test in MediaRootUrl.
    _mediaRootUrl.clear();
    _cdnUrl.clear();
}

const std::string& DownloadLocations::RootUrl()
{
    // Not kept for good: after a failed launch the root lacks the content version that a later launch brings.
    if (const std::string current = MultiEnvironments::GetRootUrl(); AsRoot(current) != _rootUrl)
    {
        // The comparison above uses AsRoot, because the kept root is already in that form; a raw
        // address with a closing slash would look changed on every call.
        SetRoot(_rootUrl, current, ROOT_URL_LOG);
        ForgetProductRoots();
    }
    return _rootUrl;
}

const std::string& DownloadLocations::MediaRootUrl()
{
    // Must run before the test below: it may empty _mediaRootUrl, and the old media root would
    // otherwise pass as current.
    const std::string& root = RootUrl();
    // The root ends in the product id, so a change of product is noticed here even when the main
    // root stays the same.
    if (!_mediaRootUrl.ends_with(ProductSegment()))
    {
        QvDebug::LogInit("DownloadManager: mediaRootUrl get = " + _mediaRootUrl);
        // AsRoot replaces the product name in this text with the escaped id, which is what the
        // ending test looks for next time.
        SetRoot(_mediaRootUrl, root + "/" + Model::PRODUCT_NAME, MEDIA_ROOT_URL_LOG);
    }
    return _mediaRootUrl;
}

const std::string& DownloadLocations::CDNUrl()
{
    if (const std::string current = MultiEnvironments::GetCDNUrl(); AsRoot(current) != _cdnUrl)
    {
        QvDebug::LogInit("DownloadManager: get = " + _cdnUrl);
        SetRoot(_cdnUrl, current, CDN_URL_LOG);
    }
    return _cdnUrl;
}

}
