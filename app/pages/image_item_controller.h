#pragma once

#include "host/scene/builder.h"
#include "host/ui/image.h"

namespace Moonpebble
{

class VideoPlayer;

inline namespace AppLayer
{

/// A holder that shows a still picture until the looping video that belongs to it has its first frame.
class ImageItemController : public Component
{
public:
    Ref<RawImage> imageStaticRawImage;
    Ref<RawImage> imageAnimatedRawImage;
    Ref<VideoPlayer> imageAnimatedVideoPlayer;
    bool DontAutoPlay = false;

    void SetImageStatic(TexturePtr texture);
    void SetImageAnimated(const std::string& path);

    void OnCreated() override;

private:
    void OnPrepared();

    bool isImageAnimatedBeingPrepared = false;
};

Ref<ImageItemController> BuildImageItem(Builder holder, Fit fit = Fit::Contain, float cornerRadius = 0);

/// Into whichever the holder has: a controller, a raw or mesh image, or an image.
void PutTexture(const SceneObject& holder, const TexturePtr& texture);

}
}
