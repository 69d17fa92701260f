#pragma once

#include <map>
#include <optional>

#include "host/audio/virtual_audio_devices.h"
#include "host/config/deployment.h"
#include "host/config/sample_folders.h"
#include "host/input/input.h"
#include "host/runtime.h"
#include "scenes/options.h"
#include "standin/servers.h"

namespace Moonpebble
{

struct DriverOptions : LaunchOptions
{
    /// The tree that the stand-in serves.
    std::filesystem::path Content = SampleFolders::Content();
    /// The stand-in's state; kept in memory when empty.
    std::filesystem::path Database;
    std::uint64_t Seed = 1;
    /// Servers to reach over real sockets, in place of those in process. Frames then take real time.
    std::optional<Deployment> RealServers;
    /// While no finger is down, a wait takes this many frames in one step. Long runs save time with it.
    int IdleStride = 1;
    /// Runs after every step of the app, to watch for what must never be seen.
    std::function<void()> AfterEachStep;
};

/// The whole app and the stand-in in one process, without a window, in virtual time. It touches the app only as a
/// person would. Points are screenshot pixels, y down; names are those of "tests/drive/scene_query.h".
class Driver
{
public:
    static constexpr double FRAME = 1.0 / 60;
    static constexpr double PATIENCE = 30;

    /// Starts the servers, which outlive every run of the app.
    explicit Driver(DriverOptions options);

    /// Starts the app on the data folder as the last run left it. A running app quits first.
    void Start();
    void Quit() { _runtime.reset(); }
    /// False also when the app has quit by itself.
    bool IsRunning() const { return _runtime && !_runtime->HasQuit(); }

    /// Virtual seconds since the servers started.
    double Elapsed() const { return _elapsed; }
    void Wait(double seconds);
    /// Moves the servers' clock on without running frames.
    void AgeServers(double seconds) { _elapsed += seconds; }
    /// Runs frames until the condition holds; false when the time runs out or the app quits first.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, double seconds = PATIENCE);
    Result<> Until(std::string_view name, double seconds = PATIENCE);

    /// Taps where a finger reaches the object. Fails when it is missing, off the screen or covered.
    Result<> Tap(std::string_view name);
    void Tap(Vec2 point);
    /// Finger 0 is the mouse on Linux.
    void Press(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Release(int finger = 0);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);

    /// A line feed is the Enter key; tab and backspace are their keys.
    void Type(std::string_view text);
    void PressKey(Key key);

    /// Flight mode holds across runs of the app.
    void SetOnline(bool online) { _isOnline = online; }
    bool IsOnline() const { return _isOnline; }
    void LowMemory();
    /// The links that the app has handed to the system since the last call.
    std::vector<std::string> TakeOpenedUrls() { return std::exchange(_openedUrls, {}); }

    StandIn::Servers& Servers() { return _servers; }
    VirtualAudioDevices& Audio() { return *_audio; }

private:
    void Step(int frames = 1);
    int Stride() const { return _fingers.empty() ? _options.IdleStride : 1; }
    void Send(InputEvent event);
    void SendPointer(TouchPhase phase, int finger);

    DriverOptions _options;
    double _elapsed = 0;
    bool _isOnline = true;
    int _runs = 0;
    std::map<int, Vec2> _fingers;
    std::vector<std::string> _openedUrls;
    std::shared_ptr<VirtualAudioDevices> _audio = std::make_shared<VirtualAudioDevices>();
    StandIn::Servers _servers;
    std::optional<Runtime> _runtime;
};

}
