/*
 * Compares the app with a floor for each measure and prints a line of JSON per comparison. Without
 * `--probe` the process is the parent: it starts a local server, then runs this same program again
 * for each probe and gathers the children's readings by name. With `--probe` it is such a child,
 * and calls one function of the table. The probes share the server and one user's data folder, so
 * order counts: `first-visit` makes the user that the later ones find.
 */
#include <cstdlib>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bench/probes.h"
#include "bench/process.h"
#include "bench/readings.h"

namespace Moonpebble::Bench
{
namespace
{

namespace fs = std::filesystem;

constexpr int LAUNCHES = 3;
/// The first page waits this long before it goes on to the home page.
constexpr double FIXED_WAIT = 500;
constexpr double FRAME_BUDGET = 16.7;

// The keys are also the values that `--probe` accepts, so a name given to `Rig::Run` must be here,
// or the child ends with an error.
const std::map<std::string, void (*)(const AppOptions&)> PROBES{
    {"first-visit", FirstVisit}, {"launching", Launching}, {"frames", Frames},          {"page-loading", PageLoading},
    {"playback", Playback},      {"soak", Soak},           {"bare-window", BareWindow}, {"bare-playback", BarePlayback},
    {"idle-home", IdleHome},     {"bare-idle", BareIdle}};

void Print(std::string_view name, double ours, double floor)
{
    fmt::print(R"({{"name": "{}", "ours": {:.2f}, "floor": {:.2f}, "ratio": {:.3f}}})"
               "\n",
               name, ours, floor, ours / floor);
    std::fflush(stdout);
}

/// The stand-in behind HTTPS, and one user's data folder, on which the probes run one after another.
class Rig
{
public:
    // When the body runs, the members have already started the server, with its logs in `folder`,
    // so that folder must exist. It must also be new: an old deployment file would end the wait at
    // once.
    explicit Rig(fs::path folder) : _folder(std::move(folder))
    {
        while (!fs::exists(_deployment))
        {
            // When the server has failed, `Finish` throws with its log, and the loop does not wait
            // for a file that will never come.
            if (!_standIn.IsRunning())
                _standIn.Finish();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    /// Readings whose name ends in "_at" count from the start of the process.
    Readings Run(const std::string& probe) const
    {
        const double start = Now();
        Process process({_self, "--probe", probe, "--deployment", _deployment, "--data", _folder / "user"},
                        _folder / probe);
        Readings readings = ParseReports(process.Finish());
        // The child reports plain clock values: with a start of 5000, a `first_frame_at` of 5320
        // becomes 320. Just the first value is shifted, so a probe may report such a name once.
        for (auto& [name, values] : readings)
            if (name.ends_with("_at"))
                values.front() -= start;
        return readings;
    }

private:
    fs::path _folder;
    fs::path _self = fs::read_symlink("/proc/self/exe");
    fs::path _deployment = _folder / "standin/deployment.json";
    // Must stay below the paths that its command uses. It is also destroyed before them, and so
    // the server has ended before a scratch folder is removed.
    Process _standIn{{_self.parent_path() / "moonpebble-standin", "--content", SampleFolders::Content(), "--state",
                      _deployment.parent_path(), "--port", "0"},
                     _folder / "standin"};
};

void Add(Readings& all, const Readings& more)
{
    for (const auto& [name, values] : more)
        std::ranges::copy(values, std::back_inserter(all[name]));
}

void Measure(const fs::path& folder)
{
    fs::create_directories(folder);
    const Rig rig(folder);
    Readings app = rig.Run("first-visit"), bare;
    const auto ours = [&](const char* name) { return Median(app.at(name)); };
    const auto floor = [&](const char* name) { return Median(bare.at(name)); };

    for (int launch = 0; launch < LAUNCHES; ++launch)
    {
        Add(bare, rig.Run("bare-window"));
        Add(app, rig.Run("launching"));
    }
    Print("first_frame", ours("first_frame_at"), floor("first_frame_at"));
    // The bare window has no such wait, so it is added: a bare first frame at 120 gives a floor of
    // 620.
    Print("home_ready", ours("home_at"), floor("first_frame_at") + FIXED_WAIT);

    Add(app, rig.Run("frames"));
    Print("frame", ours("frame"), ours("replay"));
    Print("hidden_pages", ours("with_hidden_pages"), ours("without_hidden_pages"));
    Print("worst_frame", std::ranges::max(app.at("worst_frame")), FRAME_BUDGET);

    Add(bare, rig.Run("bare-idle"));
    Add(app, rig.Run("idle-home"));
    Print("idle_home", ours("idle"), floor("idle"));

    // Page loading comes last: it empties the cache.
    Add(bare, rig.Run("bare-playback"));
    for (const char* probe : {"playback", "soak", "page-loading"})
        Add(app, rig.Run(probe));
    Print("page_cold", ours("cold"), ours("fetch_and_decode"));
    Print("page_warm", ours("warm"), ours("cold"));
    Print("video", ours("video"), floor("video"));
    Print("memory_home", ours("memory"), floor("memory"));
    Print("memory_soak", ours("memory_after_1000"), ours("memory_after_100"));
}

void MeasureInScratchFolder()
{
    std::string name = fs::temp_directory_path() / "moonpebble-bench-XXXXXX";
    // Fills in the Xs in place, so from here on `name` is the real folder.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("Cannot create " + name);
    const auto remove = [](const char* folder) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    };
    // The deleter also runs when `Measure` throws. `name` outlives it, and the error code keeps a
    // failed removal from throwing.
    const std::unique_ptr<const char, decltype(remove)> folder(name.c_str());
    Measure(folder.get());
}

}
}

int main(int argc, char** argv)
{
    using namespace Moonpebble;
    AppOptions options;
    std::string probe;
    std::filesystem::path kept;
    CLI::App commandLine("Measures the app beside a floor for each measure; see docs/speed.md.", "moonpebble-bench");
    commandLine.add_option("--keep", kept, "Leave the probes' readings, logs and data in this new folder")
        ->check(CLI::NonexistentPath);
    commandLine.add_option("--probe", probe, "Run only this probe, in this process")
        ->check(CLI::IsMember(Bench::PROBES))
        ->needs(commandLine.add_option("--deployment", options.DeploymentFile, "The probe's servers"))
        ->needs(commandLine.add_option("--data", options.Data, "The probe's data folder"));
    CLI11_PARSE(commandLine, argc, argv);

    // No display and no loudspeaker is needed, and no frame waits for a screen.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try
    {
        if (!probe.empty())
            Bench::PROBES.at(probe)(options);
        else if (!kept.empty())
            Bench::Measure(std::filesystem::absolute(kept));
        else
            Bench::MeasureInScratchFolder();
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "moonpebble-bench: {}\n", error.what());
        // Makes `Finish` throw in the parent, which quotes the message above from the child's log.
        return EXIT_FAILURE;
    }
}
