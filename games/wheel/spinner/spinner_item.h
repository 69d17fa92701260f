#pragma once

#include "games/wheel/wheel_game_part.h"
#include "host/ui/ui.h"

namespace Moonpebble::inline Pages
{

/// A slot of the wheel. It sits on the object of its picture.
class WheelGameSpinnerItem : public WheelGamePart
{
public:
    /// The longer side of a word's picture, and of a joker's.
    static constexpr float SIZE_VOCAB = 215, SIZE_BONUS = 310;

    Ref<RawImage> Picture;
    Ref<SceneObject> Glow;
    /// Lies over the picture while a joker spins in.
    Ref<RawImage> Blur;
    /// That spin at its slowest and at its fastest, and the seconds from one to the other.
    float startRotateAngle = 100, endRotateAngle = 3000;
    float startRotateBlur = 0, endRotateBlur = 10;
    float rotateTime = 2;
    /// Of the picture that was last asked for.
    std::string PictureName;

    void SetSize(float size) { _size = size; }
    void MoveToAlpha(float alpha) { Picture->SetAlpha(alpha); }
    void DownloadImageComplete();
    void GlowSpinnerItem() { StartRoutine(GlowRoutine()); }
    /// What the slot does while its picture is replaced.
    void RenderVocabReplacementStrategy() { StartRoutine(VocabReplacement()); }
    void RenderBonusReplacementStrategy() { StartRoutine(BonusReplacement()); }

    void OnCreated() override;
    void OnDeactivated() override;

private:
    Routine GlowRoutine();
    Routine VocabReplacement();
    Routine BonusReplacement();
    /// This frame's turn at that share of the full speed.
    float TurnAt(float share) const;
    void Whirl(float share);
    void StandStill();

    Quaternion _restRotation = NO_ROTATION;
    float _size = SIZE_VOCAB;
    /// The picture that was last asked for has arrived.
    bool _download = false;
};

}
