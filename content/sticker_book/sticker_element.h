#pragma once

#include "content/animation_panel/animation_panel_view.h"

namespace Moonpebble::inline Pages
{

/// One slot of the sticker book.
class StickerElement : public Component
{
public:
    /// Of the sticker in the slot, in decimal.
    std::string Id;
    Ref<Button> _btnShowElement;
    /// The sticker or its silhouette, and the card that tells its rarity.
    Ref<Image> _imgOriginal, _imgBackground;

    const Ref<Image>& ImgOriginal() const { return _imgOriginal; }
    const Ref<Image>& ImgBackground() const { return _imgBackground; }

    /// Only a sticker that is owned answers a tap.
    void Init(std::string id, const Ref<AnimationPanelView>& panel, bool isOpened)
    {
        Id = std::move(id);
        _view = panel;
        if (isOpened)
            _btnShowElement->Clicked.Add(this, [this] { Show({}); });
    }

    void Show(Callback<> completion) const { _view->Show(_imgOriginal->Sprite, std::move(completion)); }
    void Clear() const { _btnShowElement->Clicked.Clear(); }

private:
    Ref<AnimationPanelView> _view;
};

}
