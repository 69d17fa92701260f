#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Moonpebble
{

/// One sound being played. The main thread steers it through the atomics; the rest belongs to whoever runs the mixer.
class Voice
{
public:
    virtual ~Voice() = default;

    /// Writes the next frames in `OUTPUT_FORMAT` over `output`, which starts out silent.
    virtual void Render(std::span<float> output) = 0;
    /// Lets time pass when nobody can hear.
    virtual void Skip(double seconds) = 0;
    virtual bool FollowsListenerPause() const { return true; }

    std::atomic<float> Gain = 1;
    std::atomic<bool> IsFinished = false;
};

/// Sums the voices. Decoding happens outside its lock, so the main thread never waits for it.
class Mixer
{
public:
    /// The voice plays until it finishes or its owner lets go of it.
    void Add(std::weak_ptr<Voice> voice);

    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool paused) { _isPaused = paused; }

    /// Fills `output`, in `OUTPUT_FORMAT`.
    void Mix(std::span<float> output);
    /// Takes the place of `Mix` when there is no device: the same timing, and nothing is decoded.
    void Skip(double seconds);

private:
    std::vector<std::shared_ptr<Voice>> RunningVoices();

    std::mutex _mutex;
    std::vector<std::weak_ptr<Voice>> _voices;
    std::atomic<bool> _isPaused = false;
    std::vector<float> _scratch;
};

}
