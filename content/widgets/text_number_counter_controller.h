#pragma once

#include "host/scene/scene_object.h"
#include "host/ui/text.h"

namespace Moonpebble::inline Pages
{

/// Shows a whole number on the label of its own object, at once or counting to it. The last call wins.
class TextNumberCounterController : public Component
{
public:
    static constexpr float COUNT_DURATION = 0.5f;

    void SetNumber(int number);
    void CountToNumber(int number);

    void OnCreated() override;

private:
    Routine Count(int target);
    void Display(int number);

    Ref<Text> textContainer;
    int currentNumber = 0;
    RoutineHandle countToNumberRoutine;
};

}
