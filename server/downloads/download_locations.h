#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Moonpebble::inline Backend
{

inline constexpr char JSONS_PATH[] = "page";
inline constexpr char IMAGES_PATH[] = "image";
inline constexpr char AUDIO_PATH[] = "audio";
inline constexpr char VIDEO_PATH[] = "video";

inline constexpr char JSON_TYPE_EXT[] = ".json";
inline constexpr char PNG_TYPE_EXT[] = ".png";
inline constexpr char JPG_TYPE_EXT[] = ".jpg";
inline constexpr char OGG_TYPE_EXT[] = ".ogg";
inline constexpr char MP4_TYPE_EXT[] = ".mp4";

inline constexpr char CACHED_DATA[] = "CachedData.json";

/// How a read of a file begins: phones name the root folder themselves.
inline constexpr char FILE_PREF[] = "file:///";
inline constexpr char FILE_PREF_UNIX[] = "file://";

/// Where a file lives in the cache, in the shipped copy and on the servers. All of it follows from the file's name;
/// folders in a name count for nothing.
class DownloadLocations
{
public:
    static std::string FileNamePart(std::string_view name);
    static std::string WithJsonExtension(const std::string& name);
    static bool IsImage(std::string_view name);
    /// One of the four app-wide content files.
    static bool IsConfigFile(std::string_view name);
    /// The name of the only variant that is ever downloaded.
    static std::string GetVideoNameWithResolution(std::string name);
    static std::string GetDirectoryName(const std::string& name);

    const std::filesystem::path& AppRoot();
    std::filesystem::path GetLocalFilePath(const std::string& name);
    static std::filesystem::path GetPreloadedFilePath(const std::string& name);
    /// The addresses through which the cached and the shipped copy are read.
    std::string GetLocalFileReadPath(const std::string& name);
    static std::string GetPreloadedFileReadPath(const std::string& name);
    /// Whether the address reads the cache itself, whose files are never stored again.
    bool isLocalPath(std::string_view url);
    std::string GetServerPath(const std::string& name);
    /// The cached copy, else the one that came with the app, else the server's stream.
    std::string GetVideoUrl(const std::string& name);

    /// The roots that hold the product id are worked out anew on their next use.
    void ForgetProductRoots();

private:
    const std::string& RootUrl();
    const std::string& MediaRootUrl();
    const std::string& CDNUrl();

    std::filesystem::path _appRoot;
    std::string _rootUrl;
    std::string _mediaRootUrl;
    std::string _cdnUrl;
};

}
