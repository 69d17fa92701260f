#pragma once

#include <chrono>
#include <fstream>

#include "host/files/files.h"

/// Files as streams.
namespace Moonpebble::inline ZorqLibrary::FileHelper
{

using Files::Path;

/// An absolute second part replaces the first.
Path CombinePath(const Path& path1, const Path& path2);
bool DirectoryExists(const Path& path);
bool FileExists(const Path& path);
Result<> CreateDirectory(const Path& path);
Result<std::chrono::system_clock::time_point> GetLastFileWriteTimeUtc(const Path& path);

/// UTF-8, from behind the byte-order mark if there is one.
Result<std::ifstream> OpenTextFile(const Path& path);
Result<std::ifstream> OpenFile(const Path& path);
Result<std::ofstream> CreateOrRewriteFile(const Path& path);
/// Refuses a folder. Nothing there is no failure.
Result<> DeleteFile(const Path& path);

}
