#pragma once

#include <memory>

#include "host/core/bytes.h"

namespace Moonpebble
{

/// Bytes that nobody changes, and whatever keeps them in memory: a buffer, or the mapping of a file.
class SharedBytes
{
public:
    SharedBytes() = default;
    SharedBytes(ByteView view, std::shared_ptr<const void> keeper) : _view(view), _keeper(std::move(keeper)) {}

    SharedBytes(Bytes bytes)
    {
        auto buffer = std::make_shared<const Bytes>(std::move(bytes));
        _view = *buffer;
        _keeper = std::move(buffer);
    }

    ByteView View() const { return _view; }

private:
    ByteView _view;
    std::shared_ptr<const void> _keeper;
};

}
