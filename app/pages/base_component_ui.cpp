/*
 * Requests pictures for a part of a page, keeps count of the unanswered ones, and hands pop-ups,
 * label texts and the tap sound on. SetImageItem raises the count, and the first answer to that
 * request, a texture or a failure, lowers it. A texture that comes after a failure is still placed
 * but not counted again.
 */
#include "app/pages/base_component_ui.h"

#include "app/audio/audio_manager.h"
#include "app/generic_popups/pop_up_manager.h"
#include "app/log/qv_debug.h"
#include "app/pages/expected_item.h"
#include "app/pages/image_item_controller.h"
#include "app/texts/fonts_manager.h"
#include "host/core/type_name.h"
#include "server/downloads/download_manager.h"

namespace Moonpebble::inline AppLayer
{

void BaseComponentUI::SetImageItem(const std::optional<PageRecords::ImageItem>& imageItem,
                                   const Ref<SceneObject>& itemHolder)
{
    if (!imageItem || !itemHolder)
        return QvDebug::LogError(fmt::format("SetImageItem error on {0}", TypeName(typeid(*this))) +
                                 (imageItem ? "" : ". ImageItem is null") + (itemHolder ? "" : ". ItemHolder is null"));

    // Raised before the request goes out, so that an answer given inside GetTexture cannot take
    // the count below zero. A call rejected above is not counted.
    ++_resourceInLoadingCount;
    const auto isIn = [this, expected = ExpectedItem()] {
        if (expected.Arrive())
            --_resourceInLoadingCount;
    };
    const auto arrived = [isIn, holder = itemHolder](const TexturePtr& texture) {
        // Counted before the holder is checked, or a holder destroyed meanwhile would leave the
        // component loading for good.
        isIn();
        if (!holder)
            return;
        // A holder with a side below 1 takes both sides from the texture: 0 by 40 with a 256 by
        // 128 texture becomes 256 by 128.
        if (const Vec2 size = holder->Place().Size(); size.x < 1 || size.y < 1)
            holder->Place().SetSize(texture->Size());
        PutTexture(*holder, texture);
    };
    DownloadManager::Instance()->GetTexture(imageItem->staticImage, {this, arrived}, {this, isIn});
}

void BaseComponentUI::ShowPopUp(const PageRecords::GenericPopupOneButtonItem& data, Callback<> onClicked)
{
    PopUpManager::Instance()->ShowPopUp(data, std::move(onClicked));
}

void BaseComponentUI::ShowPopUp(const PageRecords::GenericPopupTwoButtonsItem& data, Callback<> onOk,
                                Callback<> onCancel)
{
    PopUpManager::Instance()->ShowPopUp(data, std::move(onOk), std::move(onCancel));
}

void BaseComponentUI::SetLanguageText(const Ref<Text>& label, std::string_view text, Model::TextLabelsIDs labelId)
{
    SetStyledText(label, text, labelId);
}

void BaseComponentUI::PlayTapSound()
{
    AudioManager::Instance()->PlayStandardTapEffect();
}

}
