/*
 * Queues input as it arrives and applies it once a frame, updating the state that code polls
 * before raising the matching event. A frame's dispatch stops at the first event that must wait,
 * and those behind it wait too, so order is kept.
 */
#include "host/input/input.h"

#include <algorithm>

#include "host/core/log.h"

namespace Moonpebble
{

void Input::Push(InputEvent event)
{
    // One move a frame for each pointer: drag handlers measure speed against the frame clock.
    if (const auto* move = std::get_if<PointerInput>(&event); move && move->Phase == TouchPhase::Moved)
    {
        for (auto queued = _queue.rbegin(); queued != _queue.rend(); ++queued)
        {
            auto* earlier = std::get_if<PointerInput>(&*queued);
            if (!earlier || earlier->Id != move->Id)
                continue;
            // A press or release in between must keep its place, so the search ends there and the
            // move is queued after it.
            if (earlier->Phase != TouchPhase::Moved)
                break;
            earlier->Position = move->Position;
            return;
        }
    }
    _queue.push_back(std::move(event));
}

void Input::Dispatch()
{
    _mouseWentDown = _mouseWentUp = false;
    // Lifted fingers stayed listed through the frame of their release and go now.
    std::erase_if(_touches, [](const PointerInput& touch) {
        return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
    });
    for (PointerInput& touch : _touches)
        touch.Phase = TouchPhase::Stationary;

    while (!_queue.empty() && !MustWait(_queue.front()))
    {
        const InputEvent event = std::move(_queue.front());
        _queue.pop_front();
        Log::Guarded([&] { std::visit([this](const auto& input) { Apply(input); }, event); });
    }
}

/// Code that polls must see every press where it began, so what follows a press is left for the next frame.
bool Input::MustWait(const InputEvent& event) const
{
    const auto* pointer = std::get_if<PointerInput>(&event);
    if (!pointer)
        return false;
    // A press and release queued together thus take two frames, each with its own flag.
    if (pointer->Id == PointerInput::MOUSE)
        return _mouseWentDown || _mouseWentUp;
    const auto touch = std::ranges::find(_touches, pointer->Id, &PointerInput::Id);
    return touch != _touches.end() && touch->Phase != TouchPhase::Stationary && touch->Phase != TouchPhase::Moved;
}

void Input::Apply(const PointerInput& pointer)
{
    if (pointer.Id == PointerInput::MOUSE)
    {
        _mouseWentDown = pointer.Phase == TouchPhase::Began;
        _mouseWentUp = pointer.Phase == TouchPhase::Ended;
        // A move leaves the held state as it was; a cancel clears it without reporting a release.
        if (pointer.Phase != TouchPhase::Moved)
            _isMouseHeld = _mouseWentDown;
        _pointerPosition = pointer.Position;
    }
    else
    {
        const auto touch = std::ranges::find(_touches, pointer.Id, &PointerInput::Id);
        (touch == _touches.end() ? _touches.emplace_back() : *touch) = pointer;
        // The oldest finger leads, so moving a second one leaves this position alone.
        _pointerPosition = _touches.front().Position;
    }
    PointerChanged.Raise(pointer);
}

}
