/*
 * A model carries what its pop-up shows, and its `PopUpType()` tells which pop-up that is. Most
 * models fix the type through `PopUpModel`, while `OneButtonPopUpModel` takes it at run time
 * because several pop-ups share it. The service fills the model before opening, then reaches the
 * view's events by casting the view to the matching events struct.
 */
#pragma once

#include "framework/popups/pop_up_model_base.h"
#include "host/scene/scene_object.h"
#include "server/cms/popups_data.h"
#include "server/cms/sticker_book_data.h"
#include "server/model.h"

// The pop-ups' models, and the events by which their views, which live with their screens, answer the service.

namespace Moonpebble::inline AppLayer
{

template <PopUpType TYPE>
struct PopUpModel : PopUpModelBase
{
    // The enum is written with its namespace because the method of the same name hides it inside
    // the class.
    ZorqLibrary::PopUpType PopUpType() const override { return TYPE; }
};

class OneButtonPopUpModel : public PopUpModelBase
{
public:
    // A pop-up that may be open only once passes its own type, so that it is listed apart from the
    // general ones.
    OneButtonPopUpModel(std::string description, std::string buttonText,
                        ZorqLibrary::PopUpType type = ZorqLibrary::PopUpType::OneButtonGeneric)
        : Description(std::move(description)), ButtonText(std::move(buttonText)), _type(type)
    {}

    std::string Description;
    std::string ButtonText;

    ZorqLibrary::PopUpType PopUpType() const override { return _type; }

private:
    ZorqLibrary::PopUpType _type;
};

struct SummaryPopUpModel : PopUpModel<PopUpType::Summary>
{
    static constexpr auto TitleLabelId = Model::TextLabelsIDs::SUMMARY_POPUP_TITLE;

    int Score = 0;
    int NumberOfStars = 0;
    /// A game's answer bar, lent to the summary; may be none.
    Ref<Component> ProgressBarController;
    bool IsNeedContinueButton = true;
};

struct SummaryEvents
{
    Event<> ContinueClicked;
    Event<> ExitClicked;
};

struct YouGotStickerModel : PopUpModel<PopUpType::YouGotSticker>
{
    CollectionElement Sticker;
    YouGotStickerData YouGotStickerDataContainer;

    const std::string& GetTitle() const { return YouGotStickerDataContainer.Title; }
    const std::string& StickerSpriteUrl() const { return Sticker.StickerImage; }
};

struct YouGotStickerEvents
{
    Event<> ToCollectionClicked;
    Event<> ExitClicked;
};

struct TermsOfServiceDataContainer : PopUpModel<PopUpType::TermsOfService>
{
    /// The terms, or the privacy policy.
    TermsOfServiceDataPopup TermsOfConditions;
};

struct AreYouGrowUpModel : PopUpModel<PopUpType::AreYouGrowUp>
{
    // `OpenConfigured` copies the record in here; its type needs `==` and a default constructor.
    AreYouGrownUpData Data;
};

struct AreYouGrowUpEvents
{
    // True lets the user through the gate.
    Event<bool> AnswerResultSelected;
};

struct GDPRPopUpModel : PopUpModel<PopUpType::GDPRPopUp>
{
    GDPRPopupData Data;
};

struct VideoPopupModel : PopUpModel<PopUpType::VideoPopup>
{
    explicit VideoPopupModel(std::string url) : Url(std::move(url)) {}

    std::string Url;
};

struct VideoPopupEvents
{
    // Has to be raised when the video ends or is left: it turns the background sound on again.
    Event<> Closed;
};

}
