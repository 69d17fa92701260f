#pragma once

#include "app/popups/pop_up_models.h"
#include "framework/popups/pop_up_system.h"
#include "host/scene/builder.h"

namespace Moonpebble::inline AppLayer
{

/// What could not be read.
enum class NotLoaded
{
    Stories,
    Page,
};

/// Every callback may be empty. A pop-up whose texts the configuration lacks is logged and stays closed.
class IMoonPebblePopUpSystem
{
public:
    virtual ~IMoonPebblePopUpSystem() = default;

    virtual void Initialize() = 0;
    virtual void OpenSummary(std::shared_ptr<SummaryPopUpModel> model, Callback<> exitClicked,
                             Callback<> continueClicked) = 0;
    virtual void OpenGetSticker(std::shared_ptr<YouGotStickerModel> model, Callback<> exitClicked,
                                Callback<> toCollectionClicked) = 0;
    virtual void OpenOneButtonPopUp(std::string description, std::string buttonText, Callback<> closed) = 0;
    virtual void OpenTermsOfConditionPopup(Callback<> closed) = 0;
    virtual void OpenPrivacyPolicyPopUp(Callback<> closed) = 0;
    /// Where something that the child has asked for needs the network and finds none. At most one is open, above
    /// everything else.
    virtual void OpenNoInternetConnectionPopUp(Callback<> closed) = 0;
    /// The shell's reachability check: the no-internet pop-up opens once for each loss of the network. Until the
    /// network is back it opens again only where something needs it.
    virtual void OnReachabilityChecked(bool isReachable) = 0;
    /// For something asked for offline that waits, and goes on by itself once the network is back: the no-internet
    /// pop-up opens for the first such wait in a loss of the network, and not for each one after it.
    virtual void TellOfAWaitForTheNetwork() = 0;
    /// Says that the stories or a page could not be loaded, never blaming the network, above everything else but the
    /// no-internet pop-up. With `tryAgain` its button says so and runs it. At most one is open.
    virtual void OpenNotLoadedPopUp(NotLoaded what, Callback<> tryAgain) = 0;
    /// A gate that cannot be opened counts as failed.
    virtual void OpenYouGrowUpPopUp(Callback<> successCallback, Callback<> failCallback) = 0;
    virtual void OpenGDPRPopUp() = 0;
    virtual void OpenVideoPopUp(Callback<> closed) = 0;
    virtual void OpenForceUpdate(Callback<> closed) = 0;
};

class MoonPebblePopUpSystem : public PopUpSystem, public IMoonPebblePopUpSystem
{
public:
    Ref<SimplePopUpFactory> _popUpFactory;
    /// Above the loading screen.
    Ref<SceneObject> AlertParent;

    void Initialize() override { PopUpSystem::Initialize(_popUpFactory); }
    void OpenSummary(std::shared_ptr<SummaryPopUpModel> model, Callback<> exitClicked,
                     Callback<> continueClicked) override;
    void OpenGetSticker(std::shared_ptr<YouGotStickerModel> model, Callback<> exitClicked,
                        Callback<> toCollectionClicked) override;
    void OpenOneButtonPopUp(std::string description, std::string buttonText, Callback<> closed) override;
    void OpenTermsOfConditionPopup(Callback<> closed) override;
    void OpenPrivacyPolicyPopUp(Callback<> closed) override;
    void OpenNoInternetConnectionPopUp(Callback<> closed) override;
    void OnReachabilityChecked(bool isReachable) override;
    void TellOfAWaitForTheNetwork() override;
    void OpenNotLoadedPopUp(NotLoaded what, Callback<> tryAgain) override;
    void OpenYouGrowUpPopUp(Callback<> successCallback, Callback<> failCallback) override;
    void OpenGDPRPopUp() override;
    void OpenVideoPopUp(Callback<> closed) override;
    void OpenForceUpdate(Callback<> closed) override;

    void OnCreated() override;

private:
    static std::shared_ptr<const PopupsDataContainer> PopupsData();

    /// Opens the pop-up of that model, which holds `record` in `field`.
    template <class Model, class Record>
    Ref<PopUpViewBase<Model>> OpenConfigured(Record Model::*field, Record PopupsDataContainer::*record);
    void OpenText(TermsOfServiceDataPopup PopupsDataContainer::*record, Callback<> closed);
    Ref<IPopUpView> OpenSingle(std::shared_ptr<OneButtonPopUpModel> model, Callback<> closed);
    /// Lists an open view as the one of its type until it asks to close. Empty when `view` is.
    Ref<IPopUpView> KeepSingle(Ref<IPopUpView> view, PopUpType type, Callback<> closed);

    std::vector<PopUpType> _singltonesPopUps;
    /// What the open no-internet pop-up's button does besides closing it.
    Callback<> _noInternetClosed;
    /// The child has heard that the network is gone since it was last there.
    bool _isLossTold = false;
    /// A wait for the network has told of it since it was last there.
    bool _isWaitTold = false;
};

/// For what the child has asked for and cannot have without the network: tells of a wait when it is gone, and waits
/// until it is back.
Routine UntilOnline();

/// The layer of the pop-ups, with its dimmer. The caller fills the factory's catalog and sets `AlertParent`.
Ref<MoonPebblePopUpSystem> BuildPopUpSystem(Builder root);

}
