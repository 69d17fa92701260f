#pragma once

#include "app/pages/page.h"

namespace Moonpebble::inline Pages
{

/// What the pages on which the child chooses have in common: music that can be muted, and the way to the sticker book.
class MenuPage : public Page
{
public:
    struct PageSounds
    {
        std::string backgroundMusic, tap, carouselSwipe;
    };

    struct MenuPageData : BasePageData
    {
        ImageItem background;
        ButtonItem btnSoundOn, btnSoundOff;
        PageSounds sounds;
    };

    Ref<SceneObject> Background;
    /// The first is shown while the music plays, and mutes it.
    Ref<Button> BtnSoundOn, BtnSoundOff;
    Ref<Button> _btnOpenStickerPage;

protected:
    void BuildMenuButtons(const MenuPageData& data);
    void RefreshSoundButtons() const;
    void RequestSounds(const PageSounds& sounds);

private:
    void BuildSoundButton(const ButtonItem& item, const Ref<Button>& button, bool mutes);
};

/// The sticker-book and sound buttons, in the top right corner.
void BuildMenuCorner(Builder root, MenuPage& page);

/// Makes the object a view that scrolls sideways, and gives the row that takes its items.
Builder BuildScrollingRow(Builder view, std::string rowName, float spacing, float padding);

}
