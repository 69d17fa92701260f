/*
 * Switches a holder between a still picture and a looping video, and puts textures into whichever
 * kind of picture a holder carries. SetImageAnimated marks the video as being prepared and opens
 * it; the still stays as it is until the first frame reaches OnPrepared, which hides it.
 * BuildImageItem creates both layers and connects the player to the animated one.
 */
#include "app/pages/image_item_controller.h"

#include "host/video/video_player.h"

namespace Moonpebble::inline AppLayer
{

void ImageItemController::OnCreated()
{
    imageAnimatedVideoPlayer->FirstFrameReady.Add(this, &ImageItemController::OnPrepared);
}

void ImageItemController::SetImageStatic(TexturePtr texture)
{
    imageStaticRawImage->SetEnabled(true);
    imageStaticRawImage->Texture = std::move(texture);
    // A still that arrives while a video is being prepared must not switch off the player that is
    // about to replace it.
    if (isImageAnimatedBeingPrepared)
        return;
    imageAnimatedVideoPlayer->SetEnabled(false);
    imageAnimatedRawImage->SetEnabled(false);
}

void ImageItemController::SetImageAnimated(const std::string& path)
{
    isImageAnimatedBeingPrepared = true;
    imageAnimatedRawImage->SetEnabled(true);
    imageAnimatedVideoPlayer->SetEnabled(true);
    imageAnimatedVideoPlayer->Open(path, !DontAutoPlay);
}

void ImageItemController::OnPrepared()
{
    // The exchange lets this act once for each preparation, so a further first-frame signal does
    // not hide a still that was set later.
    if (std::exchange(isImageAnimatedBeingPrepared, false))
        imageStaticRawImage->SetEnabled(false);
}

Ref<ImageItemController> BuildImageItem(Builder holder, Fit fit, float cornerRadius)
{
    const auto item = holder.Add<ImageItemController>();
    item->imageStaticRawImage = holder.Child("ImageStatic").Stretch().Picture(fit, cornerRadius);
    const Builder animated = holder.Child("ImageAnimated").Stretch();
    item->imageAnimatedRawImage = animated.Picture(fit, cornerRadius);
    item->imageAnimatedVideoPlayer = animated.Add<VideoPlayer>();
    item->imageAnimatedVideoPlayer->Surface = item->imageAnimatedRawImage;
    item->imageAnimatedVideoPlayer->Loop = true;
    return item;
}

// The first match wins, so a holder with a controller gets the texture through SetImageStatic,
// which also settles the video layer. A holder with none of the three is left unchanged.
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
