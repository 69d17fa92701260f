/*
 * Reads, maps, replaces and lists files through the standard library and POSIX calls, turning
 * error codes and errno into a Failure that names the action, the path and the reason. Write fills
 * a temporary file beside the target and renames it over the old one; RemoveInterruptedWrites
 * later finds leftovers by their prefix. IsSafeName and Below judge the text of a name alone,
 * while IsInside asks the file system where a path really leads.
 */
#include "host/files/files.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "host/text/strings.h"

namespace Moonpebble::Files
{

namespace fs = std::filesystem;

namespace
{

/// What `Write` fills before the file takes its place; only a process that dies in between leaves one.
constexpr std::string_view TEMPORARY_PREFIX = ".writing-";

constexpr std::uintmax_t MAX_FILE_SIZE = 1 << 30;
constexpr std::size_t MAX_NAME_SIZE = 255;

struct Closer
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

// The default error is errno as it stands at the call, so call this before anything else that may
// change errno.
Failure Cannot(std::string_view action, const Path& path, std::error_code error = {errno, std::generic_category()})
{
    return {fmt::format("Cannot {} {}: {}", action, path.string(), error.message())};
}

Result<> Outcome(std::string_view action, const Path& path, std::error_code error)
{
    return error ? Result<>(Cannot(action, path, error)) : Result<>();
}

template <class Content>
Result<Content> ReadAs(const Path& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > MAX_FILE_SIZE)
        return Cannot("read", path, error ? error : std::make_error_code(std::errc::file_too_large));
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file)
        return Cannot("read", path);
    Content content(size, 0);
    // A file that shrank since its size was taken fails here; one that grew is cut at the old
    // size.
    if (size > 0 && std::fread(content.data(), 1, size, file.get()) != size)
        return Cannot("read", path, std::make_error_code(std::errc::io_error));
    return content;
}

bool Fill(int descriptor, ByteView content, Durability durability)
{
    while (!content.empty())
    {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        // A short write goes on with the rest. An interrupted one gives -1, which counts as 0
        // bytes and is tried again.
        content = content.subspan(std::max<ssize_t>(written, 0));
    }
    return durability == Durability::Cached || fsync(descriptor) == 0;
}

std::vector<Path> Entries(const Path& folder, bool folders)
{
    std::vector<Path> entries;
    std::error_code error;
    // The entry's own status is used, so a link to a folder is listed with the files. An error
    // midway ends the list with what was found so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (std::error_code ignored; fs::is_directory(entry->symlink_status(ignored)) == folders)
            entries.push_back(entry->path());
    std::ranges::sort(entries);
    return entries;
}

}

bool Exists(const Path& file)
{
    std::error_code ignored;
    // Follows links, so a link to a regular file counts; an error counts as absent.
    return fs::is_regular_file(file, ignored);
}

Result<Bytes> Read(const Path& file)
{
    return ReadAs<Bytes>(file);
}

Result<std::string> ReadText(const Path& file)
{
    return ReadAs<std::string>(file);
}

Result<SharedBytes> Map(const Path& file)
{
    const File opened(std::fopen(file.c_str(), "rbe"));
    struct stat facts = {};
    if (!opened || fstat(fileno(opened.get()), &facts) != 0)
        return Cannot("read", file);
    const auto size = static_cast<std::size_t>(facts.st_size);
    // mmap refuses a length of zero.
    if (size == 0)
        return SharedBytes();
    void* const start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fileno(opened.get()), 0);
    if (start == MAP_FAILED)
        return Cannot("read", file);
    // The mapping outlives the descriptor, which closes on return, and is unmapped when its last
    // owner goes.
    return SharedBytes({static_cast<const std::uint8_t*>(start), size},
                       std::shared_ptr<void>(start, [size](void* mapping) { munmap(mapping, size); }));
}

void Evict(const SharedBytes& mapped)
{
    // The mapping is read-only, so no change can be lost and the pages come back from the file.
    // Memory that no file backs would lose its content here.
    madvise(const_cast<std::uint8_t*>(mapped.View().data()), mapped.View().size(), MADV_DONTNEED);
}

Result<> Write(const Path& file, ByteView content, Durability durability)
{
    if (auto folder = CreateFolder(file.parent_path()); !folder)
        return folder;

    // In the target's own folder, because rename cannot cross file systems. mkostemp replaces the
    // X's with a unique ending, so two writers do not share a temporary file.
    std::string temporary = file.parent_path() / (std::string(TEMPORARY_PREFIX) + "XXXXXX");
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return Cannot("write", file);
    const bool filled = Fill(descriptor, content, durability);
    // close stands first so that the descriptor is released even after a failed fill; rename runs
    // only once the content is complete.
    if (close(descriptor) == 0 && filled && std::rename(temporary.c_str(), file.c_str()) == 0)
        return {};

    // Made before unlink, which may change errno.
    const Failure failure = Cannot("write", file);
    unlink(temporary.c_str());
    return failure;
}

Result<> WriteText(const Path& file, std::string_view content, Durability durability)
{
    return Write(file, AsBytes(content), durability);
}

Result<> CreateFolder(const Path& folder)
{
    std::error_code error;
    // The parent of a bare file name is empty and stands for the current folder, so there is
    // nothing to make.
    if (!folder.empty())
        fs::create_directories(folder, error);
    return Outcome("create", folder, error);
}

Result<> Rename(const Path& from, const Path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    return Outcome("rename", from, error);
}

Result<> Delete(const Path& path)
{
    std::error_code error;
    // A trailing slash would have the system look through a link.
    fs::remove_all(path.has_filename() ? path : path.parent_path(), error);
    return Outcome("delete", path, error);
}

int RemoveInterruptedWrites(const Path& folder)
{
    int removed = 0;
    std::error_code error;
    // The iterator enters no linked folder, and a link itself is never a regular file.
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error))
    {
        std::error_code ignored;
        if (fs::is_regular_file(entry->symlink_status(ignored)) &&
            entry->path().filename().string().starts_with(TEMPORARY_PREFIX) && fs::remove(entry->path(), ignored))
            ++removed;
    }
    return removed;
}

std::vector<Path> FilesIn(const Path& folder)
{
    return Entries(folder, false);
}

std::vector<Path> FoldersIn(const Path& folder)
{
    return Entries(folder, true);
}

bool IsSafeName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.size() <= MAX_NAME_SIZE &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; });
}

Result<Path> Below(const Path& folder, std::string_view relative)
{
    // In "a/../b" the middle segment is refused, so the text cannot climb out of the folder. Links
    // are not looked at.
    if (!std::ranges::all_of(Strings::Split(relative, '/'), IsSafeName))
        return Failure{fmt::format("\"{}\" is not a safe file name", relative)};
    return folder / relative;
}

bool IsInside(const Path& path, const Path& folder)
{
    std::error_code error;
    const Path relative = folder.empty() ? Path() : fs::relative(path, folder, error);
    // Compares the whole first element: "../x" lies outside, but "..x" is an ordinary name inside.
    // The folder itself gives "." and counts as inside; an empty folder path holds nothing.
    return !error && !relative.empty() && *relative.begin() != "..";
}

}
