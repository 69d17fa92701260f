/*
 * Declares the page state that gives the sticker book view its model and handles its close event.
 */
#pragma once

#include "app/page_views/page_view_state_base.h"
#include "content/sticker_book/sticker_book_page_view.h"

namespace Moonpebble::inline Pages
{

class StickerBookPageState : public PageViewStateBase<StickerBookPageView, StickerBookDataContainer>
{
protected:
    void ApplyModelToView() override;
    void SetEventSubscription(bool subscribe) override;

private:
    void OnCloseClicked();
};

}
