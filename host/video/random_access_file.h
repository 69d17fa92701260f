#pragma once

#include <cstdio>
#include <memory>

#include <unistd.h>

#include "host/core/bytes.h"

namespace Moonpebble
{

/// A file without a position, so that several threads can use it at once.
class RandomAccessFile
{
public:
    /// Takes the file over. It may be null.
    explicit RandomAccessFile(std::FILE* file) : _file(file) {}

    bool IsOpen() const { return _file != nullptr; }

    std::size_t Read(std::uint64_t offset, std::span<std::uint8_t> buffer) const
    {
        const ssize_t count = pread(fileno(_file.get()), buffer.data(), buffer.size(), static_cast<off_t>(offset));
        return count > 0 ? static_cast<std::size_t>(count) : 0;
    }

    bool Write(std::uint64_t offset, ByteView bytes)
    {
        return pwrite(fileno(_file.get()), bytes.data(), bytes.size(), static_cast<off_t>(offset)) == std::ssize(bytes);
    }

private:
    struct Closer
    {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<std::FILE, Closer> _file;
};

}
