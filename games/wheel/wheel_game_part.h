#pragma once

#include "games/wheel/wheel_game_model.h"
#include "host/inject/container.h"

namespace Moonpebble::inline Pages
{

/// One of the page record's sounds, as in `&WheelSounds::correct`.
using WheelSounds = WheelGameData::PageSounds;
using WheelSound = std::string WheelSounds::*;

/// The page's counted requests, lent to its parts.
using ImageLoader = Callback<const PageRecords::ImageItem&, const Ref<SceneObject>&, Callback<Ref<SceneObject>>>;
using SoundLoader = Callback<const std::string&, const std::string&>;

/// A piece of the wheel or of the recorder, which plays the page's sounds.
class WheelGamePart : public Component, public Injectable
{
public:
    void Inject(Container& container) override { container.Call(this, &WheelGamePart::Contruct); }
    void Contruct(Ref<IWheelGameGOData> goData, Ref<IWheelGamePageAccess> pageAccess);

protected:
    Ref<WheelGame> Game() const { return _pageAccess->Page(); }
    void PlaySound(WheelSound sound) const;
    /// Cuts off the effects that are playing.
    void PlaySoundAlone(WheelSound sound) const;

private:
    Ref<IWheelGameGOData> _goData;
    Ref<IWheelGamePageAccess> _pageAccess;
};

/// Starts the animation that plays from the object's activation over.
inline void Reactivate(const Ref<SceneObject>& object)
{
    object->SetActive(false);
    object->SetActive(true);
}

}
