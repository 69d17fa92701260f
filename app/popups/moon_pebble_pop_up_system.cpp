/*
 * Opens the app's pop-ups: a method makes a model, passes it to `OpenPopUp` and hangs the caller's
 * callbacks on the events of the view that comes back. Texts from the content are read anew at
 * each opening, through `PopupsData`. `KeepSingle` lists a view's type in `_singltonesPopUps`
 * until the view asks to close, and openers that must not stack look there first. Two flags
 * remember what the child has been told about the current loss of the network, and a check that
 * finds the network back clears both.
 */
#include "app/popups/moon_pebble_pop_up_system.h"

#include "app/audio/audio_manager.h"
#include "app/ioc_container.h"
#include "app/log/qv_debug.h"
#include "app/look/look.h"
#include "app/texts/built_in_texts.h"
#include "host/device/device.h"
#include "host/text/enum_names.h"
#include "server/cms/content_system.h"
#include "server/downloads/download_manager.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

void ReportMissingRecord(PopUpType type)
{
    QvDebug::LogError("The pop-ups configuration has nothing for " + EnumName(type));
}

// An empty view means that the pop-up did not open; `closed` is then dropped without being run.
void WhenClosed(const Ref<IPopUpView>& view, Callback<> closed)
{
    if (view)
        view->CloseClicked.Add(view, [closed] { closed(); });
}

/// Takes the pointer for as long as the dimmer is drawn.
class DimBlocker : public Component, public IPointerTarget
{
public:
    // The point is not looked at, because the dimmer stretches over its whole layer. Only the
    // state of its graphic decides, so a dimmer that is switched off does not hold the pointer
    // back.
    bool IsHit(const SceneObject& object, Vec2) const override { return object.GetComponent<Graphic>()->Enabled(); }
};

}

void MoonPebblePopUpSystem::OnCreated()
{
    PopUpSystem::OnCreated();
    // A launch without a network needs a pop-up before start-up has come this far.
    Initialize();
    OnError.Add(this, [](const std::string& error) { QvDebug::LogError(error); });
}

std::shared_ptr<const PopupsDataContainer> MoonPebblePopUpSystem::PopupsData()
{
    // May be null, so a caller tests the result before it reads a record.
    return IocContainer::Instance()->Content->GetData<PopupsDataContainer>();
}

// The two member pointers choose both the pop-up and its texts. `OpenText` with
// `PrivacyPolicyDataContainer`, for example, makes `Model` the `TermsOfServiceDataContainer`, so
// the privacy policy opens in the pop-up of the terms.
template <class Model, class Record>
Ref<PopUpViewBase<Model>> MoonPebblePopUpSystem::OpenConfigured(Record Model::*field,
                                                                Record PopupsDataContainer::*record)
{
    // Made before the check, because its type names the missing record in the log.
    const auto model = std::make_shared<Model>();
    const auto configuration = PopupsData();
    // A record equal to a default-made one counts as missing, so that no pop-up opens without its
    // texts.
    if (!configuration || *configuration.*record == Record())
    {
        ReportMissingRecord(model->PopUpType());
        return {};
    }
    *model.*field = *configuration.*record;
    return OpenPopUp(model);
}

void MoonPebblePopUpSystem::OpenSummary(std::shared_ptr<SummaryPopUpModel> model, Callback<> exitClicked,
                                        Callback<> continueClicked)
{
    // The events are a separate interface of the view. If nothing opened, or the view lacks that
    // interface, neither callback is ever run.
    if (const auto view = OpenPopUp(std::move(model)).As<SummaryEvents>())
    {
        view->ContinueClicked.Add(std::move(continueClicked));
        view->ExitClicked.Add(std::move(exitClicked));
    }
}

void MoonPebblePopUpSystem::OpenGetSticker(std::shared_ptr<YouGotStickerModel> model, Callback<> exitClicked,
                                           Callback<> toCollectionClicked)
{
    if (const auto view = OpenPopUp(std::move(model)).As<YouGotStickerEvents>())
    {
        view->ToCollectionClicked.Add(std::move(toCollectionClicked));
        view->ExitClicked.Add(std::move(exitClicked));
    }
}

void MoonPebblePopUpSystem::OpenOneButtonPopUp(std::string description, std::string buttonText, Callback<> closed)
{
    WhenClosed(OpenPopUp(std::make_shared<OneButtonPopUpModel>(std::move(description), std::move(buttonText))),
               std::move(closed));
}

void MoonPebblePopUpSystem::OpenTermsOfConditionPopup(Callback<> closed)
{
    OpenText(&PopupsDataContainer::TermsOfServiceDataContainer, std::move(closed));
}

void MoonPebblePopUpSystem::OpenPrivacyPolicyPopUp(Callback<> closed)
{
    OpenText(&PopupsDataContainer::PrivacyPolicyDataContainer, std::move(closed));
}

void MoonPebblePopUpSystem::OpenText(TermsOfServiceDataPopup PopupsDataContainer::*record, Callback<> closed)
{
    WhenClosed(OpenConfigured(&TermsOfServiceDataContainer::TermsOfConditions, record), std::move(closed));
}

void MoonPebblePopUpSystem::OpenNoInternetConnectionPopUp(Callback<> closed)
{
    // The loss counts as told only if the device itself sees no network. A pop-up opened for
    // another reason thus leaves the next failed check free to open one.
    _isLossTold = _isLossTold || !Service<Device>().IsInternetReachable();
    // A pop-up that only informs takes over the way on of a later one, which would otherwise wait for ever.
    if (!_noInternetClosed)
        _noInternetClosed = std::move(closed);
    // Comes after the callback is stored: the open pop-up's button reads `_noInternetClosed` only
    // when it is pressed, and so also runs one that arrived later.
    if (std::ranges::count(_singltonesPopUps, PopUpType::NoInternetConnection) > 0)
        return;

    // Built-in texts stand in until the configuration has a message, since this pop-up may be
    // needed before any content is there.
    NoInternetConnectionData texts{"Please verify that your device is connected to the Internet", "Ok"};
    if (const auto configuration = PopupsData(); configuration && !configuration->NoInternetConnection.Message.empty())
        texts = configuration->NoInternetConnection;
    const auto model =
        std::make_shared<OneButtonPopUpModel>(texts.Message, texts.ButtonOk, PopUpType::NoInternetConnection);
    // The member is emptied before the callback runs, so a callback that opens this pop-up again
    // can store a new one without losing it.
    if (const auto view = OpenSingle(model, {this, [this] { std::exchange(_noInternetClosed, {})(); }}))
        view->Body()->SetParent(AlertParent);
}

void MoonPebblePopUpSystem::OnReachabilityChecked(bool isReachable)
{
    // With the device agreeing, checks of false, false, true, false open the pop-up at the first
    // and the fourth: the first sets `_isLossTold`, and the third clears it.
    if (isReachable)
        _isLossTold = _isWaitTold = false;
    else if (!_isLossTold)
        OpenNoInternetConnectionPopUp({});
}

void MoonPebblePopUpSystem::TellOfAWaitForTheNetwork()
{
    // A child who says word after word offline has heard why the first one waits.
    if (std::exchange(_isWaitTold, true))
        return;
    // This also marks the loss as told, so the next failed reachability check stays quiet.
    OpenNoInternetConnectionPopUp({});
}

void MoonPebblePopUpSystem::OpenNotLoadedPopUp(NotLoaded what, Callback<> tryAgain)
{
    // While one is open, a further request is dropped together with its `tryAgain`, unlike in the
    // no-internet pop-up.
    if (std::ranges::count(_singltonesPopUps, PopUpType::NotLoaded) > 0)
        return;
    const std::string message =
        BuiltIn(what == NotLoaded::Stories ? BuiltInText::StoriesNotLoaded : BuiltInText::PageNotOpened);
    const std::string button = BuiltIn(tryAgain ? BuiltInText::TryAgain : BuiltInText::Ok);
    if (const auto view = OpenSingle(std::make_shared<OneButtonPopUpModel>(message, button, PopUpType::NotLoaded),
                                     std::move(tryAgain)))
        view->Body()->SetParent(AlertParent);
}

void MoonPebblePopUpSystem::OpenYouGrowUpPopUp(Callback<> successCallback, Callback<> failCallback)
{
    // Empty when the record is missing as well as when the view has no such events; both lead to
    // `failCallback`.
    const auto view =
        OpenConfigured(&AreYouGrowUpModel::Data, &PopupsDataContainer::AreYouGrownUp).As<AreYouGrowUpEvents>();
    if (!view)
        return failCallback();
    view->AnswerResultSelected.Add(view, [=](bool isCorrect) { isCorrect ? successCallback() : failCallback(); });
}

void MoonPebblePopUpSystem::OpenGDPRPopUp()
{
    // The home page asks at every show, and only signing closes the pop-up: a show while one is open, after an answer
    // that came late, must not stack a second one that has to be signed again.
    if (std::ranges::count(_singltonesPopUps, PopUpType::GDPRPopUp) > 0)
        return;
    // When the record is missing, `KeepSingle` gets an empty view and lists nothing, so the next
    // show of the home page tries again.
    KeepSingle(OpenConfigured(&GDPRPopUpModel::Data, &PopupsDataContainer::GdprPopupConfig), PopUpType::GDPRPopUp, {});
}

void MoonPebblePopUpSystem::OpenVideoPopUp(Callback<> closed)
{
    const auto configuration = PopupsData();
    if (!configuration || configuration->VideoPopupConfig.Url.empty())
        return ReportMissingRecord(PopUpType::VideoPopup);
    const auto view =
        OpenPopUp(std::make_shared<VideoPopupModel>(configuration->VideoPopupConfig.Url)).As<VideoPopupEvents>();
    if (!view)
        return;
    // Muted only once the view is known to exist: the sound comes back in its `Closed` event, and
    // without a view the background would stay silent.
    AudioManager::Instance()->MuteBackground(true);
    view->Closed.Add(this, [closed] {
        AudioManager::Instance()->MuteBackground(false);
        closed();
    });
}

void MoonPebblePopUpSystem::OpenForceUpdate(Callback<> closed)
{
    // The app goes no further, so this one opens even without its texts.
    ForceUpdateData texts{"Please update the app", "Ok"};
    // The log gets the general one-button type, which is also the one the model below takes by
    // default.
    if (const auto configuration = PopupsData(); configuration && !configuration->ForceUpdateConfig.Message.empty())
        texts = configuration->ForceUpdateConfig;
    else
        ReportMissingRecord(PopUpType::OneButtonGeneric);
    OpenSingle(std::make_shared<OneButtonPopUpModel>(texts.Message, texts.ButtonOk), std::move(closed));
}

Ref<IPopUpView> MoonPebblePopUpSystem::OpenSingle(std::shared_ptr<OneButtonPopUpModel> model, Callback<> closed)
{
    // Read before the call below, which moves the model away and leaves the pointer empty.
    const PopUpType type = model->PopUpType();
    return KeepSingle(OpenPopUp(std::move(model)), type, std::move(closed));
}

Ref<IPopUpView> MoonPebblePopUpSystem::KeepSingle(Ref<IPopUpView> view, PopUpType type, Callback<> closed)
{
    // A type listed without a view would never come off the list, and would block the later
    // openings that look for it.
    if (!view)
        return {};
    _singltonesPopUps.push_back(type);
    // Off the list first: `closed` may try again, find no network still, and need the pop-up back.
    WhenClosed(view, {this, [this, type] { _singltonesPopUps.erase(std::ranges::find(_singltonesPopUps, type)); }});
    WhenClosed(view, std::move(closed));
    return view;
}

Routine UntilOnline()
{
    if (Service<Device>().IsInternetReachable())
        co_return;
    IocContainer::Instance()->PopUpSystem->TellOfAWaitForTheNetwork();
    // The wait watches the network alone, so closing the pop-up neither ends it nor is needed to
    // go on.
    AWAIT(Until([] { return Service<Device>().IsInternetReachable(); }));
}

Ref<MoonPebblePopUpSystem> BuildPopUpSystem(Builder root)
{
    const auto system = root.Stretch().Add<MoonPebblePopUpSystem>();
    system->_popUpFactory = root.Add<SimplePopUpFactory>();
    // `DimBlocker` reads the graphic of its own object without a test, so the `Fill` has to stay
    // on the same object.
    system->DimBackground = root.Child("Dim").Stretch().Fill(Palette::DIM).With<DimBlocker>().Get<Graphic>();
    system->PopUpParent = root.Child("Open").Stretch();
    return system;
}

}
