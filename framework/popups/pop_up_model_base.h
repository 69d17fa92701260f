/*
 * Names the kinds of pop-up and lets a model state its own, which is what the template catalog is
 * searched by.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "framework/observable_base.h"

namespace Moonpebble::inline ZorqLibrary
{

enum class PopUpType
{
    Unknown = -1,
    OneButtonGeneric = 0,
    Summary = 1,
    YouGotSticker = 2,
    TermsOfService = 4,
    NoInternetConnection = 5,
    AreYouGrowUp = 6,
    GDPRPopUp = 7,
    VideoPopup = 8,
    NotLoaded = 9,
};
// A new enumerator has to be added here too, or reflection will not know it.
BOOST_DESCRIBE_ENUM(PopUpType, Unknown, OneButtonGeneric, Summary, YouGotSticker, TermsOfService, NoInternetConnection,
                    AreYouGrowUp, GDPRPopUp, VideoPopup, NotLoaded)

class PopUpModelBase : public ObservableBase
{
public:
    /// The kind of pop-up that shows this model.
    virtual ZorqLibrary::PopUpType PopUpType() const = 0;
};

}
