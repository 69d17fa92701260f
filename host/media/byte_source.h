#pragma once

#include "host/core/bytes.h"

namespace Moonpebble
{

/// Where a decoder gets its bytes. Several decoders may read one source, each from its own thread.
class ByteSource
{
public:
    virtual ~ByteSource() = default;

    virtual std::uint64_t Size() = 0;
    /// Returns how many bytes were read: 0 at the end and on failure.
    virtual std::size_t Read(std::uint64_t offset, std::span<std::uint8_t> buffer) = 0;
};

}
