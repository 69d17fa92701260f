#pragma once

#include <functional>

#include "scenes/application.h"

namespace Moonpebble::Bench
{

inline constexpr char HOME_PAGE[] = "HP_Subscribed_W";

/// The app as `main` starts it, with a stopwatch on its frames.
class TimedApp
{
public:
    struct FrameCost
    {
        double Update = 0;
        /// Until the last pixel is there. None when the picture did not change.
        std::optional<double> Drawing;
    };

    using Condition = std::function<bool()>;

    explicit TimedApp(const AppOptions& options) : _app(options) {}

    /// Frames follow one another with hardly a pause, and are not drawn.
    bool IsRushing = false;

    /// `first` runs after the wait for the frame's turn, before the app's update.
    FrameCost Frame(const std::function<void()>& first = {});
    std::optional<double> Draw();
    /// Runs frames until the condition holds, and gives the moment at which it did: before that frame was drawn.
    /// Throws when that takes too long.
    double Until(std::string_view what, const Condition& condition);
    void Wait(double seconds);

    /// Gives the time until the page is built and shown, with all its files.
    double GoTo(const std::string& pageId);
    /// Until that page is shown and no loading screen covers it.
    void UntilUsable(const std::string& pageId);
    /// Until the shown page's next pages are built, and no download is left.
    void UntilPrebuilt();
    /// Destroys every page but the shown one.
    void DropOtherPages();

    double LongestUpdate() const { return _longestUpdate; }
    void ForgetLongestUpdate() { _longestUpdate = 0; }
    Moonpebble::Renderer& Renderer() const { return _app.Window.Renderer(); }

private:
    void Update(const std::function<void()>& first = {});

    Application _app;
    double _lastUpdate = 0;
    double _longestUpdate = 0;
};

}
