/*
 * Wraps paths, folder checks and binary file streams. Opening a file or reading its write time
 * reports trouble as a Failure that names the path, not as an exception.
 */
#include "framework/storage/file_helper.h"

namespace Moonpebble::inline ZorqLibrary::FileHelper
{

Path CombinePath(const Path& path1, const Path& path2)
{
    return path1 / path2;
}

bool DirectoryExists(const Path& path)
{
    // With an error code the query does not throw; a path that cannot be examined counts as no
    // directory.
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

bool FileExists(const Path& path)
{
    return Files::Exists(path);
}

Result<> CreateDirectory(const Path& path)
{
    return Files::CreateFolder(path);
}

Result<std::chrono::system_clock::time_point> GetLastFileWriteTimeUtc(const Path& path)
{
    using namespace std::chrono;
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error)
        return Failure{path.string() + ": " + error.message()};
    // The file clock may have its own epoch and tick, so the time is converted to the system clock
    // and then cast to its precision.
    return time_point_cast<system_clock::duration>(file_clock::to_sys(written));
}

Result<std::ifstream> OpenTextFile(const Path& path)
{
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    Result<std::ifstream> file = OpenFile(path);
    if (!file)
        return file;
    std::string head(BYTE_ORDER_MARK.size(), '\0');
    file->read(head.data(), std::ssize(head));
    // A file shorter than the mark sets the fail bit, and seekg does nothing until that is
    // cleared. For the two bytes "hi" the head is "hi" and a zero, which is no mark, so reading
    // restarts at 0.
    file->clear();
    if (head != BYTE_ORDER_MARK)
        file->seekg(0);
    return file;
}

Result<std::ifstream> OpenFile(const Path& path)
{
    std::ifstream file(path, std::ios::binary);
    // On some platforms, Linux among them, a folder opens as a stream without an error, hence the
    // second check.
    if (!file || DirectoryExists(path))
        return Failure{"Cannot read " + path.string()};
    return file;
}

Result<std::ofstream> CreateOrRewriteFile(const Path& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return Failure{"Cannot write " + path.string()};
    return file;
}

Result<> DeleteFile(const Path& path)
{
    if (DirectoryExists(path))
        return Failure{path.string() + " is a folder"};
    return Files::Delete(path);
}

}
