/*
 * Builds keyframe tracks that squeeze a body flat to swap its two sides, or shake it sideways.
 */
#include "games/common/card_motion.h"

namespace Moonpebble::inline Pages
{

std::vector<Track> TurnOver(const Ref<SceneObject>& body, const Ref<SceneObject>& from, const Ref<SceneObject>& to,
                            float seconds)
{
    // For a turn of 0.5 seconds the sides swap at 0.2, when the body is 2% wide and the change
    // hardly shows.
    const float edgeOn = seconds * 0.4f;
    return {Track::ScaleX(body, {{0, 1}, {edgeOn, 0.02f, Ease::InQuad}, {seconds, 1, Ease::OutBack}}),
            Track::ScaleY(body, {{0, 1}, {edgeOn, 1.16f}, {seconds, 1}}),
            Track::Angle(body, {{0, 0}, {edgeOn, -5}, {seconds, 0}}), Track::Active(from, {{0, 1}, {edgeOn, 0}}),
            Track::Active(to, {{0, 0}, {edgeOn, 1}})};
}

Track HeadShake(const Ref<SceneObject>& body)
{
    return Track::X(body, {{0, 0}, {0.07f, -40}, {0.19f, 36}, {0.3f, -24}, {0.4f, 14}, {0.5f, 0}});
}

}
