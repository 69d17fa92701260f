#pragma once

#include <memory>
#include <utility>

namespace Moonpebble::inline AppLayer
{

/// A requested file that a page counts: it is in when it arrives or fails for good, whichever comes first. A file
/// whose server was out of reach may still arrive after it failed, and then only fills in its place. Copies share one
/// mark.
class ExpectedItem
{
public:
    /// True the first time only.
    bool Arrive() const { return !std::exchange(*_isIn, true); }

private:
    std::shared_ptr<bool> _isIn = std::make_shared<bool>(false);
};

}
