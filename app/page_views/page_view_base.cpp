/*
 * Fills a page's images with sprites that may still have to be loaded, and covers the page
 * meanwhile. ApplySprite uses a sprite at once if the loader has it, or else lists the image under
 * the sprite's id. OnLoaded serves everyone listed there, and UpdateLoadingState turns the number
 * of open ids into a lock on the loading screen.
 */
#include "app/page_views/page_view_base.h"

#include "app/audio/audio_system.h"
#include "app/ioc_container.h"
#include "app/loading/loading_screen.h"
#include "app/log/qv_debug.h"
#include "framework/resources/resource_system.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

/// Sprites are retried for ever. After this many seconds the page is shown without those that are still out.
constexpr double LONGEST_COVER = 15;

}

void PageViewBase::OnModelChanged()
{
    // Forgets the old model's requests; when their sprites arrive, OnLoaded finds no entry and
    // leaves the images alone.
    _actualLoading.clear();
    ApplyAllSprites();
    UpdateLoadingState();
}

void PageViewBase::ApplySprite(const Ref<Image>& target, const std::string& resourceId, Callback<> callback)
{
    if (resourceId.empty())
    {
        QvDebug::LogWarning("Not try to apply sprite with null url");
        return callback();
    }
    // An image waits for its latest sprite only.
    for (auto& waiting : _actualLoading | std::views::values)
        std::erase(waiting, target);

    if (ResourceLoader()->HaveResource(resourceId, ResourceType::Sprite))
    {
        target->Sprite = ResourceLoader()->GetSprite(resourceId);
        callback();
        SetVisibleImage(*target, true);
        // Other images may still be listed under this id; they are served now too.
        return OnLoaded(resourceId);
    }

    if (target != _imgBackground)
        SetVisibleImage(*target, false);
    const auto [waiting, isNew] = _actualLoading.try_emplace(resourceId);
    waiting->second.push_back(target);
    // Only the first image to want an id starts a load; later ones join its list.
    if (isNew)
        ResourceLoader()->LoadSprite(resourceId, true, {this, [this, resourceId] { OnLoaded(resourceId); }});
}

void PageViewBase::OnLoaded(const std::string& resourceId)
{
    // Taking the entry out first means that a second arrival of the same id does nothing.
    const auto waiting = _actualLoading.extract(resourceId);
    if (!waiting)
        return;
    const SpritePtr sprite = ResourceLoader()->GetSprite(resourceId);
    for (const Ref<Image>& image : waiting.mapped())
    {
        // The image may have been destroyed while its sprite was loading.
        if (!image)
            continue;
        image->Sprite = sprite;
        SetVisibleImage(*image, true);
    }
    UpdateLoadingState();
}

void PageViewBase::UpdateLoadingState()
{
    const Ref<LoadingScreen> screen = LoadingAnim();
    // Counts ids, not images: three images that wait for one sprite make one entry and don't raise
    // the screen. Releasing without holding a lock is harmless, as LockHide ignores unknown
    // owners.
    if (_actualLoading.size() < 2)
        screen->LockHide(this);
    else if (!screen->IsShowed())
    {
        screen->LockShow(this);
        // Ends only the cover. The loads go on, and late sprites still appear through OnLoaded.
        CallAfter(LONGEST_COVER, {this, [this, screen] { screen->LockHide(this); }});
    }
}

void PageViewBase::PlaySound(const std::string& resourceId)
{
    AudioPlayer()->PlaySound(resourceId);
}

Ref<IResourceSystem> PageViewBase::ResourceLoader()
{
    return IocContainer::Instance()->Resources;
}

Ref<IAudioSystem> PageViewBase::AudioPlayer()
{
    return IocContainer::Instance()->Audio;
}

Ref<LoadingScreen> PageViewBase::LoadingAnim()
{
    return IocContainer::Instance()->LoadingScreen;
}

}
