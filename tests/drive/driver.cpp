#include "tests/drive/driver.h"

#include <thread>

#include <fmt/format.h>

#include "host/core/log.h"
#include "host/text/utf8.h"
#include "scenes/launch.h"
#include "tests/drive/scene_query.h"

namespace Moonpebble
{
namespace
{

/// A tap is held for a few frames, as a real one is.
constexpr double TAP_TIME = 0.05;

// The returned clock keeps a reference to elapsed, which must outlive the servers. It adds the
// virtual seconds to the real time at which the servers were made.
StandIn::Options ServerOptions(const DriverOptions& options, const double& elapsed)
{
    using std::chrono::system_clock;
    const auto now = [start = system_clock::now(), &elapsed] {
        return start + std::chrono::duration_cast<system_clock::duration>(std::chrono::duration<double>(elapsed));
    };
    // The same seed would hand out again the ids that an earlier run has stored.
    const bool isFresh = !std::filesystem::exists(options.Database);
    // An empty Database names no file, so state kept in memory counts as fresh and gets the seed.
    return {.Content = options.Content,
            .Database = options.Database,
            .Now = now,
            .Seed = isFresh ? std::optional(options.Seed) : std::nullopt};
}

// No value means a server that never answers. That differs from being offline, where Start's
// transport gives a network error at once.
std::optional<HttpResponse> Ask(StandIn::Servers& servers, const HttpRequest& request)
{
    StandIn::Response answer = servers.Handle({request.Method, request.Url, request.Headers.All(), request.Body});
    if (answer.Hangs)
        return std::nullopt;
    HttpResponse response{.Status = answer.Status, .Body = std::move(answer.Body)};
    for (auto& [name, value] : answer.Headers)
        response.Headers.Set(std::move(name), std::move(value));
    return response;
}

std::optional<Key> KeyFor(char character)
{
    switch (character)
    {
    case '\n': return Key::Enter;
    case '\t': return Key::Tab;
    case '\b': return Key::Backspace;
    default: return std::nullopt;
    }
}

}

// Relies on the order of the members: _options and _elapsed are declared before _servers, so both
// are ready when ServerOptions reads them.
Driver::Driver(DriverOptions options) : _options(std::move(options)), _servers(ServerOptions(_options, _elapsed)) {}

void Driver::Start()
{
    Device::Options machine;
    _options.ApplyTo(machine.Facts);
    // Reads the flag at each call, so SetOnline takes effect in a running app. The callbacks hold
    // this, so the driver must stay where it is while the app runs.
    machine.IsInternetReachable = [this] { return _isOnline; };
    machine.OpenUrl = [this](const std::string& url) {
        _openedUrls.push_back(url);
        return Result<>();
    };
    const auto ask = [this](const HttpRequest& request) -> std::optional<HttpResponse> {
        return _isOnline ? Ask(_servers, request) : HttpResponse::NetworkError("The network is unreachable");
    };

    const std::optional<Deployment>& real = _options.RealServers;
    // Destroys the runtime of the last run before it makes the next, so two never exist together.
    // Each run gets its own seed: with Seed 1 the first run has 1 and the second 2.
    _runtime.emplace(
        RuntimeOptions{.ScreenSize = _options.Size, .Seed = _options.Seed + _runs++, .VirtualTime = !real});
    // A finger left down in the last run would keep Stride at 1 and let Move send a touch that the
    // new app never saw begin.
    _fingers.clear();
    Launch({.Home = _options.Data,
            .Shipped = SampleFolders::Shipped(),
            .Servers = real ? *real : *Deployment::Parse(_servers.Deployment()),
            .Network = real ? MakeNetworkTransport(real->CaFile) : MakeHandlerTransport(ask),
            .Machine = std::move(machine),
            .Audio = _audio},
           _options.Scene);
    Step();
}

void Driver::Wait(double seconds)
{
    // Time is rounded to whole frames, so TAP_TIME is 3. The last step takes only what is left: 10
    // frames at a stride of 4 run as 4, 4 and 2.
    for (auto frames = std::llround(seconds / FRAME); frames > 0 && IsRunning(); frames -= Stride())
        Step(static_cast<int>(std::min<long long>(frames, Stride())));
}

bool Driver::Until(const std::function<bool()>& condition, double seconds)
{
    const double deadline = _elapsed + seconds;
    // Tested before the first step and again after the last, so a limit of 0 still finds what is
    // already there.
    while (!condition())
    {
        if (_elapsed >= deadline || !IsRunning())
            return false;
        Step(Stride());
    }
    return true;
}

Result<> Driver::Until(std::string_view name, double seconds)
{
    if (Until([&] { return !FindActive(name).empty(); }, seconds))
        return {};
    return Failure{fmt::format("\"{}\" did not appear within {} s", name, seconds)};
}

Result<> Driver::Tap(std::string_view name)
{
    const Result<Vec2> point = ReachablePoint(name);
    if (!point)
        return Failure{point.Error()};
    Tap(*point);
    return {};
}

void Driver::Tap(Vec2 point)
{
    Press(point);
    Wait(TAP_TIME);
    Release();
}

void Driver::Press(Vec2 point, int finger)
{
    // Stored before sending, because SendPointer looks the point up.
    _fingers[finger] = point;
    SendPointer(TouchPhase::Began, finger);
}

void Driver::Move(Vec2 point, int finger)
{
    // Only a mouse moves without being pressed.
    if (!_fingers.contains(finger) && _options.Platform != Platform::Linux)
        return;
    _fingers[finger] = point;
    SendPointer(TouchPhase::Moved, finger);
}

void Driver::Release(int finger)
{
    if (_fingers.contains(finger))
        SendPointer(TouchPhase::Ended, finger);
    // Erased only after the end was sent, which still needs the last point. A second Release finds
    // no finger and sends nothing.
    _fingers.erase(finger);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds)
{
    // At least one move is made however short the time is, and the last one lands exactly on the
    // target. Each move takes a frame.
    const int steps = std::max(1, static_cast<int>(seconds / FRAME));
    Press(from);
    for (int step = 1; step <= steps; ++step)
        Move(Lerp(from, to, static_cast<float>(step) / steps));
    Release();
}

void Driver::Type(std::string_view text)
{
    for (const char32_t character : Utf8::Decode(text))
    {
        const std::string typed = Utf8::Encode({&character, 1});
        // The first byte is enough: in UTF-8 a character of several bytes never starts with an
        // ASCII one.
        const std::optional<Key> key = KeyFor(typed.front());
        key ? PressKey(*key) : Send(TextInput{typed});
    }
}

void Driver::PressKey(Key key)
{
    Send(KeyInput{key});
}

void Driver::LowMemory()
{
    Log::Guarded([&] { _runtime.value().LowMemory.Raise(); });
    Step();
}

void Driver::Step(int frames)
{
    if (_options.RealServers)
        std::this_thread::sleep_for(std::chrono::duration<double>(FRAME));
    // The clock moves before the frame runs, so requests answered within it see the time at its
    // end.
    _elapsed += frames * FRAME;
    _runtime.value().Step(frames * FRAME);
    // Called once a step, so with an IdleStride above 1 it does not see the frames in between.
    if (_options.AfterEachStep)
        _options.AfterEachStep();
}

void Driver::Send(InputEvent event)
{
    // Each event gets a frame of its own, so a press and its release never reach the app in the
    // same one.
    Service<Input>().Push(std::move(event));
    Step();
}

void Driver::SendPointer(TouchPhase phase, int finger)
{
    const bool isMouse = finger == 0 && _options.Platform == Platform::Linux;
    Send(PointerInput{isMouse ? PointerInput::MOUSE : finger, phase, FlipVertically(_fingers.at(finger))});
}

}
