#pragma once

#include <vector>

#include "games/common/routine_list.h"
#include "host/audio/audio_clip.h"
#include "host/scene/scene_object.h"

namespace Moonpebble::inline Pages
{

/// A card that is made once, parked off the screen between its turns, and animated after delays.
class GameCard : public Component
{
public:
    static constexpr float OUT_OF_SCREEN_POSITION = 30000;

    /// Its index among its game's cards.
    int Id = 0;
    Ref<SceneObject> BackTexture;

    void Hide() { Place().SetPosition({OUT_OF_SCREEN_POSITION, 0}); }
    void StopAllRoutinesCustom() { animateDelayRoutineList.StopAll(); }

protected:
    /// Without a delay it still waits for the next frame. The sound follows the action.
    void After(float delay, Callback<> action, AudioClipPtr sound = {});
    void Trigger(std::string_view name) const;

    RoutineList animateDelayRoutineList;

private:
    Routine AnimateDelay(float delay, Callback<> action, AudioClipPtr sound);
};

/// The numbers 0 to n - 1 in a random order: where each card of a deal goes.
std::vector<int> BuildMixIndexesList(int n);

}
