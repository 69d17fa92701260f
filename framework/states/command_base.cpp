/*
 * Ends a running command once, calling Finish before listeners hear of it.
 */
#include "framework/states/command_base.h"

namespace Moonpebble::inline ZorqLibrary
{

void CommandBase::Terminate(std::optional<bool> result)
{
    if (!_isRunning)
        return;
    // No argument keeps the result that Start set.
    _result = result.value_or(_result);
    Finish();
    SafeRaise(CommandFinished, *this);
}

}
