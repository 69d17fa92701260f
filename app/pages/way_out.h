#pragma once

#include "server/cms/cms_constants.h"

namespace Moonpebble::inline AppLayer
{

/// For the button by which a page is left: when the record gives it no target it leads back, and does not shut the user
/// in.
template <class Item>
Item WayOut(Item button)
{
    if (button.targetPageID.empty())
        button.targetPageID = CMSConstants::GoToBackPageKey;
    return button;
}

}
