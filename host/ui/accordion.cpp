/*
 * Makes a click on a header show or hide its content, which fades in from transparent. Add makes
 * sure of the CanvasGroup that Toggle later uses without a check.
 */
#include "host/ui/accordion.h"

#include "host/animation/tweens.h"
#include "host/ui/button.h"

namespace Moonpebble
{

void Accordion::Add(const Ref<SceneObject>& header, const Ref<SceneObject>& content)
{
    content->SetActive(false);
    if (!content->GetComponent<CanvasGroup>())
        content->AddComponent<CanvasGroup>();
    header->GetComponent<Button>()->Clicked.Add(content, [content] { Toggle(content); });
}

void Accordion::Toggle(const Ref<SceneObject>& content)
{
    constexpr float FADE_TIME = 0.25f;
    const auto group = content->GetComponent<CanvasGroup>();
    content->SetActive(!content->IsActiveSelf());
    // Ends the fade of an earlier click before a new one starts from zero.
    KillTweens(group);
    group->SetAlpha(0);
    Fade(group, 1, FADE_TIME);
}

}
