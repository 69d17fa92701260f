/*
 * Gives the parents' pages their shared behaviour: leaving, button wiring, pop-ups, the offline
 * check and analytics. InitWith reads the record and sets the background before the page's own
 * build runs, and that is where buttons and labels get filled. The list of visited pages is shared
 * through AppManager: Leave reads it to choose a destination, and FinishWith empties it.
 */
#include "account/common/account_page.h"

#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/log/qv_debug.h"
#include "app/pages/view_manager.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "app/texts/fonts_manager.h"
#include "host/device/device.h"
#include "host/text/enum_names.h"
#include "host/ui/button.h"

namespace Moonpebble::inline Pages
{

void AccountPage::Leave()
{
    PlayClickEffect();
    const auto app = AppManager::Instance();
    // Going back needs two visited pages; with one or none the home page takes its place.
    app->VisitedPages().size() >= 2 ? app->GoToPreviousPage() : app->GoToPage(HOME_PAGE_ID);
}

void AccountPage::SetButtonItem(const ButtonItem& item, const Ref<Button>& button, Callback<> clicked)
{
    SetImageItem(item.image, button->Object());
    PreloadPageData(item.targetPageID);
    // The target page is preloaded, but nothing here goes to it: the callback has to do that
    // itself.
    button->Clicked.Add(std::move(clicked));
}

Ref<GenericPopupOneButton> AccountPage::BuildPopup(const GenericPopupOneButtonItem& item) const
{
    return ViewManager::BuildPopup(Object(), item, {});
}

void AccountPage::SetText(const Ref<Text>& label, const std::vector<std::string>& texts, std::size_t index,
                          Labels style)
{
    SetStyledText(label, index < texts.size() ? texts[index] : "", style);
}

bool AccountPage::IsOffline(std::string_view error, std::string_view method)
{
    // More than a query: each call made while offline opens the pop-up again, so ask once for each
    // attempt to send.
    if (Service<Device>().IsInternetReachable())
        return false;
    if (!error.empty())
        QvDebug::LogError(error, method);
    IocContainer::Instance()->PopUpSystem->OpenNoInternetConnectionPopUp({});
    return true;
}

void AccountPage::FinishWith(const ButtonItem& button)
{
    // Emptied before the move, so that a later Leave finds none of the earlier pages.
    AppManager::Instance()->CleanVisitedPages();
    OnButtonItemClick(button);
}

void AccountPage::OpenBehindGate(const std::vector<ExternalLinks>& links)
{
    // Holds its own copy of the links, because the gate is answered after this call has returned.
    // With an empty list the gate still opens, and passing it does nothing.
    const auto open = [links] {
        if (!links.empty())
            Service<Device>().OpenUrl(links.front().url);
    };
    IocContainer::Instance()->PopUpSystem->OpenYouGrowUpPopUp({this, open}, {});
}

ErrorType AccountPage::ReasonOf(const Outcome& outcome)
{
    return IsDefined(outcome.failureReason) ? outcome.failureReason : ErrorType::UNKNOWN;
}

void AccountPage::LogReply(const AccountReply& reply, std::string_view prefix, std::string_view method)
{
    for (const std::string& line :
         {fmt::format("productID={0}", reply.productID), fmt::format("deviceID={0}", reply.deviceID),
          fmt::format("appUserID={0}", reply.appUserID), fmt::format("userType={0}", reply.userType)})
        QvDebug::Log(std::string(prefix) + line, method);
}

void AccountPage::RecordAnalytics(AnalyticsEvent event, const std::vector<AnalyticsManager::AttributeItem>& attributes,
                                  PageAnalyticsChannelType channelType)
{
    // A copy, so reordering leaves the configuration alone. The partition is stable: with the
    // attribution channel second of three, it moves to the front and the other two keep their
    // order.
    auto channels = PageAnalyticsConfig::GetAnalyticsChannel(channelType);
    // These pages name the attribution channel first.
    std::ranges::stable_partition(channels,
                                  [](auto channel) { return channel == AnalyticsManager::Channel::AppsFlyer; });
    AnalyticsManager::Instance()->RecordAnalyticsEvent(channels, event, attributes);
}

}
