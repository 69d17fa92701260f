/*
 * Shows the user's account in the settings page and handles log-in and log-out. RequestUser
 * fetches the user's data, OnUser stores it in UserDataManager, and ShowAccount reads it from
 * there, so the display follows the stored data and not the reply. LogOut clears that data only
 * after the server has agreed, and then launches the application anew. Both requests raise
 * NeedWaitApiResponse, and each of their outcomes has to lower it again.
 */
#include "account/settings/settings_page.h"
#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/log/qv_debug.h"
#include "app/texts/fonts_manager.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline Pages
{

void SettingsPage::BuildMyAccount()
{
    const MyAccountIAP& data = settingsPageData.myAccount.myAccountIAP;
    const MyAccountSection& section = SectionMyAccount;
    SetStyledText(section._txtMyAccountTitle, data.title, Labels::SETTINGS_PAGE_TITLE);
    SetStyledText(section._txtMyAccountSubtitle, data.subtitle, Labels::SETTINGS_PAGE_SUBTITLE);
    FontsManager::SetStyle(Labels::SETTINGS_PAGE_SUBTITLE, section._txtMyAccountEmailValue);
    SetStyledText(section._txtMyAccountSubtitle4, data.subtitle4, Labels::SETTINGS_PAGE_SUBTITLE);
    PreloadPageData(data.btnLogOut.targetPageID);
    // Without a picture in the data the button keeps the look it was built with.
    if (!data.btnLogOut.image.staticImage.empty())
        SetImageItem(data.btnLogOut.image, section.BtnLogOut->Object());
    // The tap only opens the pop-up; no request is sent from here.
    section.BtnLogOut->Clicked.Add(this, [this] {
        PlayClickEffect();
        _logOutPopup->Show(true);
    });
    if (OffersLogIn())
        SetButtonItem(settingsPageData.myAccount.myAccountGuest.btnLogInRegular, section.BtnLogInRegular,
                      {this, &SettingsPage::GoToLogIn});
    ShowAccount();
}

// An empty target page means that no log-in is offered. BuildMyAccount and ShowAccount both ask
// here, so a button that was given no handler is not shown.
bool SettingsPage::OffersLogIn() const
{
    return !settingsPageData.myAccount.myAccountGuest.btnLogInRegular.targetPageID.empty();
}

void SettingsPage::GoToLogIn()
{
    // The address is fetched only when the section is opened, and the next user's will be another.
    ChangeCategory(Category::Default);
    OnButtonItemClick(settingsPageData.myAccount.myAccountGuest.btnLogInRegular);
}

// A guest sees the log-in button if it is offered, any other user the log-out button, never both.
// A missing email shows as a dash.
void SettingsPage::ShowAccount() const
{
    const std::string& email = UserDataManager::Instance()->email();
    SectionMyAccount._txtMyAccountEmailValue->SetValue(email.empty() ? "—" : email);
    SectionMyAccount.BtnLogOut->SetObjectActive(!AppManager::IsUserGuest());
    SectionMyAccount.BtnLogInRegular->SetObjectActive(AppManager::IsUserGuest() && OffersLogIn());
}

void SettingsPage::RequestUser()
{
    // A guest is not asked about, and offline the section keeps showing what is stored.
    if (IsOffline("Network is not reachable") || AppManager::IsUserGuest())
        return;
    NeedWaitApiResponse = true;
    // OnUser lowers the flag on success, so the failure handler has only that to do.
    Post(GetAppUserByIDRequestParams{Identification::Current()}, ModelClientServerConstants::GET_USER_BY_ID_API,
         {this, &SettingsPage::OnUser}, {this, [this] { NeedWaitApiResponse = false; }});
}

void SettingsPage::OnUser(const GetAppUserByIDResponseData& reply)
{
    NeedWaitApiResponse = false;
    const auto user = UserDataManager::Instance();
    user->SetOperatorName(reply.registeredOperatorName);
    user->SetMsisdn(reply.msisdn);
    user->SetEmail(reply.email);
    ShowAccount();
}

void SettingsPage::LogOut()
{
    if (IsOffline("Network is not reachable"))
        return;
    NeedWaitApiResponse = true;
    Post(LogOutRequestParams{Identification::Current()}, ModelClientServerConstants::LOG_OUT_API,
         {this, &SettingsPage::OnLoggedOut}, {this, &SettingsPage::OnLogOutFailed});
}

void SettingsPage::OnLoggedOut(const LogOutResponseData& reply)
{
    for (const std::string& line :
         {fmt::format("productID={0}", reply.productID), fmt::format("deviceID={0}", reply.deviceID),
          fmt::format("appUserID={0}", reply.appUserID), fmt::format("isSucceeded={0}", reply.isSucceeded)})
        QvDebug::Log(line);
    // Only a value of exactly 1 is a success. Nothing has been cleared yet, so after a refusal the
    // user is still logged in.
    if (reply.isSucceeded != 1)
        return OnLogOutFailed();

    NeedWaitApiResponse = false;
    RecordAnalytics(AnalyticsEvent::LogOutInitiated, {{AnalyticsAttribute::NotConfirmed}});
    const auto user = UserDataManager::Instance();
    user->SetToken({});
    // The ID has to be copied before the next line clears it.
    user->SetLastAppUserID(user->appUserID());
    user->SetAppUserID({});
    IocContainer::Instance()->PlayerModel.OnUserLogout();
    // Whoever opens the section next is asked about anew.
    ChangeCategory(Category::Default);
    AppManager::Instance()->CleanVisitedFromMenu();
    // Comes last, so that the application starts with the token, the user ID and the visited pages
    // already cleared.
    AppManager::Instance()->LaunchApplication();
}

// Serves both a request that failed and a reply that refused, so the flag is lowered here for
// both.
void SettingsPage::OnLogOutFailed()
{
    QvDebug::LogError("");
    NeedWaitApiResponse = false;
    genericErrorPopup->Show(true);
}

}
