/*
 * Counts with a routine that redraws the label once a frame, and stops the running one before a
 * new number is set, so that two never write in turn.
 */
#include "content/widgets/text_number_counter_controller.h"

#include "host/core/time.h"

namespace Moonpebble::inline Pages
{

void TextNumberCounterController::OnCreated()
{
    textContainer = GetComponent<Text>();
    Display(currentNumber);
}

void TextNumberCounterController::SetNumber(int number)
{
    countToNumberRoutine.Stop();
    Display(number);
}

void TextNumberCounterController::CountToNumber(int number)
{
    countToNumberRoutine.Stop();
    countToNumberRoutine = StartRoutine(Count(number));
}

Routine TextNumberCounterController::Count(int target)
{
    // An interrupted count goes on from the number last shown.
    const double start = currentNumber;
    for (float elapsed = 0; elapsed < COUNT_DURATION; elapsed += Time::Delta())
    {
        Display(static_cast<int>(Lerp<double>(start, target, elapsed / COUNT_DURATION)));
        AWAIT(EndOfFrame());
    }
    // The loop stops short of the full share, so the exact target is set here.
    Display(target);
}

void TextNumberCounterController::Display(int number)
{
    currentNumber = number;
    // Before OnCreated there is no label yet; the number is kept and shown then.
    if (textContainer)
        textContainer->SetValue(std::to_string(number));
}

}
