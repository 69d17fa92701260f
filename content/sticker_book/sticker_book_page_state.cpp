/*
 * Links the sticker book's view to the app's data and navigation.
 */
#include "content/sticker_book/sticker_book_page_state.h"

#include "app/signals/global_signals_manager.h"

namespace Moonpebble::inline Pages
{

void StickerBookPageState::ApplyModelToView()
{
    // The container is passed as well because the arrows write the chosen page number into it.
    View->ApplyModels(Model, IocContainer::Instance()->Content->GetData<StickerBookDataContainer>());
}

void StickerBookPageState::SetEventSubscription(bool subscribe)
{
    View->CloseClicked.Subscribe(subscribe, this, &StickerBookPageState::OnCloseClicked);
}

void StickerBookPageState::OnCloseClicked()
{
    SafeRaise(GlobalSignalsManager::Instance().NavigationTo.ExitFrom, PageType::StickerBook);
}

}
