#include "app/pages/image_item_controller.h"

#include "host/video/video_player.h"

namespace Moonpebble::inline AppLayer
{

void ImageItemController::OnCreated()
{
    ImageAnimatedVideoPlayer->FirstFrameReady.Add(this, &ImageItemController::OnPrepared);
}

void ImageItemController::SetImageStatic(TexturePtr texture)
{
    ImageStaticRawImage->SetEnabled(true);
    ImageStaticRawImage->Texture = std::move(texture);
    if (_isImageAnimatedBeingPrepared)
        return;
    ImageAnimatedVideoPlayer->SetEnabled(false);
    ImageAnimatedRawImage->SetEnabled(false);
}

void ImageItemController::SetImageAnimated(const std::string& path)
{
    _isImageAnimatedBeingPrepared = true;
    ImageAnimatedRawImage->SetEnabled(true);
    ImageAnimatedVideoPlayer->SetEnabled(true);
    ImageAnimatedVideoPlayer->Open(path, !DontAutoPlay);
}

void ImageItemController::OnPrepared()
{
    if (std::exchange(_isImageAnimatedBeingPrepared, false))
        ImageStaticRawImage->SetEnabled(false);
}

Ref<ImageItemController> BuildImageItem(Builder holder, Fit fit, float cornerRadius)
{
    const auto item = holder.Add<ImageItemController>();
    item->ImageStaticRawImage = holder.Child("ImageStatic").Stretch().Picture(fit, cornerRadius);
    const Builder animated = holder.Child("ImageAnimated").Stretch();
    item->ImageAnimatedRawImage = animated.Picture(fit, cornerRadius);
    item->ImageAnimatedVideoPlayer = animated.Add<VideoPlayer>();
    item->ImageAnimatedVideoPlayer->Surface = item->ImageAnimatedRawImage;
    item->ImageAnimatedVideoPlayer->Loop = true;
    return item;
}

void PutTexture(const SceneObject& holder, const TexturePtr& texture)
{
    if (const auto controller = holder.GetComponent<ImageItemController>())
        controller->SetImageStatic(texture);
    else if (const auto picture = holder.GetComponent<TextureGraphic>())
        picture->Texture = texture;
    else if (const auto image = holder.GetComponent<Image>())
        image->Sprite = Sprite::Create(texture);
}

}
