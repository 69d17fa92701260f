#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/bytes.h"
#include "host/core/result.h"
#include "host/core/shared_bytes.h"

/// File operations that report failure as a value. They keep no state, so any thread may call them.
namespace Moonpebble::Files
{

using Path = std::filesystem::path;

/// Whether a regular file is there.
bool Exists(const Path& file);

Result<Bytes> Read(const Path& file);
Result<std::string> ReadText(const Path& file);
/// Without a copy: the system brings in what is looked at, and may drop it again. Only for a file that is never
/// changed in place; `Write` replaces a file, and leaves the mapped one as it is.
Result<SharedBytes> Map(const Path& file);
/// Hands what has been looked at of `Map`'s bytes, and of no others, back to the system until it is needed again.
void Evict(const SharedBytes& mapped);

enum class Durability
{
    /// For what can be fetched again.
    Cached,
    /// On the disk before it takes the old file's place: for the user's records.
    Flushed,
};

/// Replaces the file in one step, making its folder when missing: a reader sees the old content or the new, never a
/// part.
Result<> Write(const Path& file, ByteView content, Durability durability = Durability::Cached);
Result<> WriteText(const Path& file, std::string_view content, Durability durability = Durability::Cached);

Result<> CreateFolder(const Path& folder);
Result<> Rename(const Path& from, const Path& to);

/// Deletes a file, or a folder with all that it holds. A link goes, but never what it points to. Nothing there is no
/// failure.
Result<> Delete(const Path& path);

/// Deletes, anywhere below `folder`, the temporary files of writes that a dying process left unfinished, and nothing
/// else; it follows no link. Gives their number. Only while nothing writes there, as at start.
int RemoveInterruptedWrites(const Path& folder);

/// What lies directly in `folder`, sorted; nothing when it is missing. A link counts as a file.
std::vector<Path> FilesIn(const Path& folder);
std::vector<Path> FoldersIn(const Path& folder);

/// Whether a name from outside names exactly one entry of a folder: no separator, not "." or "..", not too long.
bool IsSafeName(std::string_view name);

/// `folder / relative`, where every segment of `relative` must be a safe name.
Result<Path> Below(const Path& folder, std::string_view relative);

/// Whether `path` lies in `folder` once links and ".." are resolved.
bool IsInside(const Path& path, const Path& folder);

}
