#pragma once

#include "app/launch/top_bar.h"
#include "app/pages/page.h"
#include "host/core/reactive.h"
#include "host/scene/builder.h"

namespace Moonpebble::inline AppLayer
{

/// `Service<VersionCheckGate>()`: start-up opens it once it is ready to hear the check's outcome.
struct VersionCheckGate
{
    Reactive<bool> IsOpen;
};

/// The first page of every launch. Behind the loading screen it checks the app's version, and then goes on to the home
/// page or demands an update.
class UserTypeSelectorPage : public Page
{
public:
    void Inject(Container& container) override;
    void Construct(Ref<TopProgressBarModel> topProgressBar, Ref<TopStarsBarModel> topStarsBar);

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;
    using Page::ShowPage;
    void ShowPage(bool isShow) override;
    void CheckAppProperties();
    void OnAppVersionIsLowerRecommendedPopupOkClick();
    void OnPopupButtonOkClick();

private:
    void ParseAppProperties(const std::string& dataAsJson);
    void ForceUpdate();

    UserTypeSelectorPageData userTypeSelectorPageData;
    std::string storeUrl;
    Ref<TopProgressBarModel> topProgressBar;
    Ref<TopStarsBarModel> topStarsBar;
};

Ref<UserTypeSelectorPage> BuildUserTypeSelectorPage(Builder root);

}
