/*
 * Fills the parents zone pages from their JSON. Each Init gives InitWith the page's own _data and
 * a step that carries titles, texts, pictures and buttons from _data to the widgets the layout
 * builders have made. The topic pages run the shared BuildTopic first and then add their own part,
 * the grids or the main image.
 */
#include "account/parents_zone/parent_zone_pages.h"

#include "app/pages/way_out.h"
#include "app/texts/fonts_manager.h"
#include "framework/extensions/enum_extensions.h"

namespace Moonpebble::inline Pages
{

void ParentZoneMenuPage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
                              bool toBeShownOnLoaded)
{
    InitWith(dataAsJson, templateID, pageID, toBeShownOnLoaded, _data, [this] {
        SetStyledText(TextTitle, _data.title, Labels::PARENTS_ZONE_MENU_TITLE);
        // Only this button brings a handler of its own; the three doors below leave the click to
        // SetButtonItem.
        SetButtonItem(_data.btnSettingsMenu, BtnSettingsMenu,
                      {this, [this] { ShowSettingPage(WayOut(_data.btnSettingsMenu)); }});
        SetButtonItem(_data.btnOurVision, BtnOurVision);
        SetButtonItem(_data.btnOurCourses, BtnOurCourses);
        SetButtonItem(_data.btnPracticeTogether, BtnPracticeTogether);
    });
}

// A template, because the grid pages and the single image page pass different record types; data
// needs title, text, btnHome and btnBack. The body stands in this source file, so a call from
// another one would not link.
void ParentZoneTopicPage::BuildTopic(const auto& data, Labels titleStyle, Labels textStyle)
{
    SetStyledText(TextTitle, data.title, titleStyle);
    TextTitle->SetBestFit(true);
    SetStyledText(Text, data.text, textStyle);
    SetButtonItem(WayOut(data.btnHome), BtnHome);
    SetButtonItem(WayOut(data.btnBack), BtnBack);
}

void ParentZoneGridPage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
                              bool toBeShownOnLoaded)
{
    InitWith(dataAsJson, templateID, pageID, toBeShownOnLoaded, _data, [this] {
        BuildTopic(_data, _titleStyle, _textStyle);
        BuildGrids();
    });
}

// Makes one item for each button and lets the swiper deal them out. Nine buttons on the six page
// give grids of six and three, hence two regular dots.
void ParentZoneGridPage::BuildGrids()
{
    for (const ButtonItem& button : _data.buttonsList)
    {
        const Ref<GridItemInfo> item = Instantiate(GridItem_Template);
        item->Object()->SetName(button.ID);
        SetButtonItem(button, item->ButtonImageObject);
        gridSwiper->AddGridItem(item);
    }
    // The dots that get their pictures below exist only after this call.
    gridSwiper->Init();

    for (const Ref<SceneObject>& dot : gridSwiper->pageIndicator->RegularDotObjectDotList)
        SetImageItem(_data.indicators.regular, dot);
    // PageIndicator::Init makes this dot whatever the number of pages, so it is there even for an
    // empty buttonsList.
    SetImageItem(_data.indicators.highlighted, gridSwiper->pageIndicator->HighlightedDot);
}

void ParentZoneSingleImagePage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
                                     bool toBeShownOnLoaded)
{
    InitWith(dataAsJson, templateID, pageID, toBeShownOnLoaded, _data, [this] {
        BuildTopic(_data, Labels::PARENTS_ZONE_SINGLE_IMAGE_TITLE, Labels::PARENTS_ZONE_SINGLE_IMAGE_TEXT);
        SetImageItem(_data.image, MainImage);
    });
}

void ComingSoonPage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
                          bool toBeShownOnLoaded)
{
    // Captures nothing but the page, since the picture may come after Init has returned.
    const auto fit = [this] { EnumExtensions::ChangeSizeToBorderLimit(_innerBackground->Place(), _border->Place()); };
    InitWith(dataAsJson, templateID, pageID, toBeShownOnLoaded, _data, [&] {
        SetImageItem(_data.innerBackground, _innerBackground, {this, fit});
        SetButtonItem(WayOut(_data.btnHome), _btnHome);
    });
}

}
