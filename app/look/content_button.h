#pragma once

#include "host/ui/ui.h"

namespace Moonpebble::inline AppLayer
{

/// Makes the object a button whose picture comes with a record.
inline Ref<Button> ContentButton(Builder object)
{
    object.Picture(Fit::Contain);
    return object.Button();
}

}
