/*
 * Declares the base for page parts that fetch their own pictures and can be asked whether one is
 * still outstanding.
 */
#pragma once

#include "app/pages/page_records.h"
#include "host/scene/scene_object.h"
#include "server/model.h"

namespace Moonpebble
{

class Text;

inline namespace AppLayer
{

/// A part of a page that loads its own pictures, without holding the page up.
class BaseComponentUI : public Component
{
public:
    bool IsResourceLoading() const { return _resourceInLoadingCount > 0; }

protected:
    void SetImageItem(const std::optional<PageRecords::ImageItem>& imageItem, const Ref<SceneObject>& itemHolder);

    static void ShowPopUp(const PageRecords::GenericPopupOneButtonItem& data, Callback<> onClicked);
    static void ShowPopUp(const PageRecords::GenericPopupTwoButtonsItem& data, Callback<> onOk, Callback<> onCancel);
    static void SetLanguageText(const Ref<Text>& label, std::string_view text, Model::TextLabelsIDs labelId);
    static void PlayTapSound();

private:
    // Requests that have had neither a texture nor a failure. With two sent and one failed it is
    // 1, so IsResourceLoading is still true.
    int _resourceInLoadingCount = 0;
};

}
}
