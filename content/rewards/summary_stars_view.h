#pragma once

#include "framework/views/ui_element_base.h"
#include "host/animation/animator.h"
#include "host/animation/particles.h"
#include "host/audio/audio_clip.h"

namespace Moonpebble::inline Pages
{

class StarFillingAnimationView : public UiElementBase
{
public:
    /// Its object is the filled star.
    Ref<Animator> _starAnimator;
    AudioClipPtr _starUpSound;
    Ref<ParticleSystem> _fillEffect;

    using UiElementBase::Show;
    void Show(bool isFilled);
};

/// The summary's row of stars, which fills one star at a time.
class SummaryStarsView : public UiElementBase
{
public:
    std::vector<Ref<StarFillingAnimationView>> _starAnimators;
    float _starShowDelay = 0.5f;

    void ShowEmptyStars();
    using UiElementBase::Show;
    /// Takes as long whatever the number.
    void Show(int numberOfStars, Callback<> callback);
    void Hide() override;

private:
    Routine Fill(int numberOfStars, Callback<> callback);
};

}
