/*
 * Declares the parents zone pages together with the functions that build them. A builder adds the
 * page component and sets its public references; Init then writes the page's data into those
 * widgets, so the references have to be set before it runs. The pages below the menu inherit their
 * common part, and the two grid pages also inherit everything else except their text styles.
 */
#pragma once

#include "account/common/account_page.h"
#include "account/parents_zone/grid_swiper.h"
#include "account/parents_zone/parent_zone_records.h"

namespace Moonpebble::inline Pages
{

class ParentZoneMenuPage : public AccountPage
{
public:
    Ref<Text> TextTitle;
    Ref<Button> BtnSettingsMenu, BtnOurVision, BtnOurCourses, BtnPracticeTogether;

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;

private:
    ParentZoneMenuPageData _data;
};

/// A page below the menu: a title, a text, and the ways back and home.
class ParentZoneTopicPage : public AccountPage
{
public:
    // The type is qualified because the second member is itself called Text and hides the bare
    // type name in this class.
    Ref<Moonpebble::Text> TextTitle, Text;
    Ref<Button> BtnBack, BtnHome;

protected:
    void BuildTopic(const auto& data, Labels titleStyle, Labels textStyle);
};

// Knows nothing of four or six: the builder sets the columns and the number of items in a grid
// through the swiper's template, and the derived class picks the styles.
class ParentZoneGridPage : public ParentZoneTopicPage
{
public:
    Ref<Pages::GridSwiper> gridSwiper;
    // Run once for each button in the data, so it must be set before Init.
    Template<GridItemInfo> GridItem_Template;

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;

protected:
    // Protected, so that a grid page is made only through a derived class that names its styles.
    ParentZoneGridPage(Labels titleStyle, Labels textStyle) : _titleStyle(titleStyle), _textStyle(textStyle) {}

private:
    void BuildGrids();

    Labels _titleStyle, _textStyle;
    // One record type serves both grid pages, as their keys are the same.
    ParentZoneGridFourPageData _data;
};

class ParentZoneGridFourPage : public ParentZoneGridPage
{
public:
    ParentZoneGridFourPage()
        : ParentZoneGridPage(Labels::PARENTS_ZONE_FOUR_GRID_TITLE, Labels::PARENTS_ZONE_FOUR_GRID_TEXT)
    {}
};

class ParentZoneGridSixPage : public ParentZoneGridPage
{
public:
    ParentZoneGridSixPage()
        : ParentZoneGridPage(Labels::PARENTS_ZONE_SIX_GRID_TITLE, Labels::PARENTS_ZONE_SIX_GRID_TEXT)
    {}
};

class ParentZoneSingleImagePage : public ParentZoneTopicPage
{
public:
    // The object and not its picture component, as SetImageItem is given scene objects.
    Ref<SceneObject> MainImage;

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;

private:
    ParentZoneSingleImagePageData _data;
};

class ComingSoonPage : public AccountPage
{
public:
    /// Has no size until its picture comes, and is then fitted into the border.
    Ref<SceneObject> _innerBackground;
    Ref<SceneObject> _border;
    Ref<Button> _btnHome;

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;

private:
    ComingSoonPageData _data;
};

Ref<ParentZoneMenuPage> BuildParentZoneMenuPage(Builder root);
Ref<ParentZoneGridFourPage> BuildParentZoneGridFourPage(Builder root);
Ref<ParentZoneGridSixPage> BuildParentZoneGridSixPage(Builder root);
Ref<ParentZoneSingleImagePage> BuildParentZoneSingleImagePage(Builder root);
Ref<ComingSoonPage> BuildComingSoonPage(Builder root);

}
