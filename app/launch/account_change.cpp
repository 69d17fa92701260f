/*
 * Moves the app from one account to another in two steps. ChangeAccount stores the new user id and
 * asks the server for that account's record behind a locked loading screen; OnAccountRecord then
 * either adopts the record or puts the former id back. Progress and the sticker book are asked for
 * after the record is in, and a change of language comes last, since it wipes the caches and
 * launches the app again.
 */
#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/loading/loading_screen.h"
#include "app/log/qv_debug.h"
#include "server/progress/server_user_progress_system.h"
#include "server/requests/server_interactions.h"
#include "server/stickers/sticker_system.h"
#include "server/user/product_id.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

/// The book opens on the last collection that the account has opened.
void ShowTheAccountsStickerBook()
{
    const Ref<IStickerSystem> stickers = IocContainer::Instance()->StickerProgressSystem;
    if (!stickers || !stickers->FranchiseModel())
        return;
    stickers->GetCollections({stickers, [stickers](const IStickerSystem::CollectionList& opened) {
                                  // The model is checked again because the reply may come later
                                  // than the request. Three opened collections give number 2, the
                                  // index of the last; an empty list leaves the number alone
                                  // instead of making it -1.
                                  if (opened && !opened->empty() && stickers->FranchiseModel())
                                      stickers->FranchiseModel()->NumberCollection =
                                          static_cast<int>(opened->size()) - 1;
                              }});
}

}

void AppManager::ChangeAccount(const std::string& appUserID, Callback<> changed, Callback<> failed)
{
    const auto user = UserDataManager::Instance();
    if (appUserID.empty())
    {
        QvDebug::LogError("The reply names no account", "AppManager.ChangeAccount");
        return failed();
    }
    // The account in use needs no request: the change counts as done at once, and the loading
    // screen is not touched.
    if (appUserID == user->appUserID())
        return changed();

    // What the account holds is what its launch reply tells: the record of any other start.
    const std::string previous = user->appUserID();
    // Stored before the request, since OnAccountRecord compares the reply with the stored id.
    // `previous` is what both failure paths restore.
    user->SetAppUserID(appUserID);
    const Ref<LoadingScreen> loading = IocContainer::Instance()->LoadingScreen;
    // The lock is held under `this`, and each of the two callbacks has to release it under the
    // same key.
    loading->LockShow(this);
    const auto read = [this, previous, changed, failed](const AppLaunchResponseData& reply) {
        IocContainer::Instance()->LoadingScreen->LockHide(this);
        OnAccountRecord(reply, previous, changed, failed);
    };
    const auto unread = [this, previous, failed] {
        IocContainer::Instance()->LoadingScreen->LockHide(this);
        QvDebug::LogError("The account's record cannot be read", "AppManager.ChangeAccount");
        UserDataManager::Instance()->SetAppUserID(previous);
        failed();
    };
    using namespace ModelClientServerConstants;
    ServerInteractions::APICall(LaunchRequest(appUserID), API_GATEWAY() + APP_LAUNCH_API, {this, read}, {this, unread});
}

void AppManager::OnAccountRecord(const AppLaunchResponseData& reply, const std::string& previous,
                                 const Callback<>& changed, const Callback<>& failed)
{
    const auto user = UserDataManager::Instance();
    // A server that does not know the account would have made a new one.
    if (reply.appUserID != user->appUserID())
    {
        QvDebug::LogError("The launch reply is of another account: " + reply.appUserID, "AppManager.ChangeAccount");
        user->SetAppUserID(previous);
        return failed();
    }
    AdoptAccountRecord(reply);
    _serverUserProgressSystem->GetProgress(user->appUserID(),
                                           {_userProgressModel, &UserProgressModel::SetUserPregressData});
    ShowTheAccountsStickerBook();
    changed();
    // Whatever `changed` has begun, a page of the new language takes its place.
    SwitchLanguage(reply.productID);
}

bool AppManager::SwitchLanguage(const std::string& productID)
{
    // An equal id is turned down before Adopt is tried, so only a change that Adopt accepts leads
    // to a wipe and a new launch.
    if (productID == FullProductID() || !ProductId::Adopt(productID))
        return false;
    OnChangeLanguage();
    return true;
}

}
