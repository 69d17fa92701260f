/*
 * Looks a sound up in the page record only at the moment it is played, so Contruct must have
 * stored both interfaces before a part makes its first sound.
 */
#include "games/wheel/wheel_game_part.h"

#include "games/common/effect_sound.h"
#include "games/wheel/wheel_game.h"

namespace Moonpebble::inline Pages
{

void WheelGamePart::Contruct(Ref<IWheelGameGOData> goData, Ref<IWheelGamePageAccess> pageAccess)
{
    _goData = std::move(goData);
    _pageAccess = std::move(pageAccess);
}

void WheelGamePart::PlaySound(WheelSound sound) const
{
    PlayEffect(Game()->GetSound(_goData->GOData().sounds.*sound));
}

void WheelGamePart::PlaySoundAlone(WheelSound sound) const
{
    AudioManager::Instance()->StopEffects();
    PlaySound(sound);
}

}
