/*
 * Damages what the app has kept on disk, or keeps it from writing there, and checks that it still
 * runs and holds on to its old records. PlayOnDamagedFiles plays to fill the data folder, sets an
 * intact copy aside and, for each trial, puts the copy back and damages some of it before the app
 * starts again. The first three tests differ only in the damage. The last two limit the size of
 * files instead: in one the writes fail, in the other a forked process dies in the middle of one.
 */
#include <csignal>
#include <set>

#include <sys/resource.h>

#include "app/ioc_container.h"
#include "host/files/files.h"
#include "host/text/strings.h"
#include "server/user/user_data_manager.h"
#include "tests/journeys/faults/tour.h"

namespace Moonpebble
{
namespace
{

namespace fs = std::filesystem;

/// What is left of a file's content; nothing when the file is gone.
using Remains = std::optional<std::string>;

Remains Garble(std::string content)
{
    std::mt19937 random(RunSeed());
    // A file of 1000 bytes gets 3 + 5 = 8 random bytes, at places that may repeat. An empty one
    // gets none, as the modulo below would divide by zero.
    for (std::size_t left = content.empty() ? 0 : 3 + content.size() / 200; left > 0; --left)
        content[random() % content.size()] = static_cast<char>(random());
    return content;
}

/// A record is a kind by itself. Downloads go by their ending, and the newer cache's names are their addresses.
std::string KindOf(const fs::path& file)
{
    // "settings.json" stays as it is, "a.mp3" becomes "downloads.mp3", and a name that starts with
    // "https" and ends in ".png" becomes "resources.png".
    const std::string name = file.filename(), ending = file.extension();
    if (name.starts_with("https"))
        return Strings::Contains(name, ".cms.") ? "configurations" : "resources" + ending;
    return ending == ".json" ? name : "downloads" + ending;
}

std::vector<fs::path> FilesBelow(const fs::path& folder)
{
    // The list is complete before anything is returned, so callers can rewrite or delete the files
    // as they go through it.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry);
    return files;
}

/// While it lives no file can grow beyond a few bytes: the write fails or, by default, the process is killed in it.
class FullDisk
{
public:
    // The handler is in place before the limit, and the destructor undoes them in reverse, so the
    // tiny limit does not meet a foreign handler. With SIG_IGN a write fails, with SIG_DFL the
    // signal kills.
    explicit FullDisk(sighandler_t handler) : _handler(std::signal(SIGXFSZ, handler))
    {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // The hard limit stays, because an unprivileged process could not raise it again.
        const rlimit tiny{8, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler;
    rlimit _limit{};
};

void PlayOnDamagedFiles(Journey& child, Remains (*damage)(std::string content))
{
    Tour tour(child);
    constexpr char EVERYTHING[] = "everything";
    const auto use = [&] {
        tour.PlayMemory();
        tour.BrowseStickers();
    };
    child.StartAtHome();
    use();
    if (IsWholeRun())
    {
        tour.WatchVideo();
        tour.PlayQuiz();
        tour.PlayWheel();
    }
    // Quitting first lets the app finish its files before they are copied.
    child.Quit();
    const TemporaryFolder intact;
    fs::copy(child.Options.Data, intact.Path(), fs::copy_options::recursive);

    std::set<std::string> kinds;
    for (const fs::path& file : FilesBelow(child.Options.Data))
        kinds.insert(KindOf(file));
    std::vector<std::string> trials = Sample({kinds.begin(), kinds.end()}, 0);
    // The caches are not even read once the settings that vouch for them are lost.
    trials.insert(trials.end(), {"all but the settings", EVERYTHING});

    tour.RunTrials(trials, [&](const std::string& trial) {
        child.Quit();
        fs::remove_all(child.Options.Data);
        fs::copy(intact.Path(), child.Options.Data, fs::copy_options::recursive);
        // A trial named after a kind damages that kind alone. Of the two others, one damages every
        // file and the other spares settings.json.
        for (const fs::path& file : FilesBelow(child.Options.Data))
            if (kinds.contains(trial) ? KindOf(file) == trial : trial == EVERYTHING || KindOf(file) != "settings.json")
            {
                const auto damaged = damage(*Files::ReadText(file));
                ASSERT_TRUE(damaged ? Files::WriteText(file, *damaged) : Files::Delete(file));
            }
        tour.FindWayHome();
        // With everything damaged, only the way home is asked for.
        if (trial != EVERYTHING)
            use();
    });
}

TEST_F(Journey, DamagedFilesTruncated)
{
    PlayOnDamagedFiles(*this, [](std::string content) { return Remains(content.substr(0, content.size() / 2)); });
}

TEST_F(Journey, DamagedFilesGarbled)
{
    PlayOnDamagedFiles(*this, Garble);
}

TEST_F(Journey, DamagedFilesMissing)
{
    PlayOnDamagedFiles(*this, [](std::string) { return Remains(); });
}

TEST_F(Journey, DamagedFilesAFullDiskStopsNoGameAndKeepsTheOldRecords)
{
    Tour tour(*this);
    StartAtHome();
    const std::string user = UserDataManager::Instance()->appUserID();
    {
        const FullDisk full(SIG_IGN);
        Start();
        UntilPage(HOME_PAGE_ID);
        tour.PlayMemory();
        tour.BrowseStickers();
        Quit();
    }
    // Shows that the limit was really met, without which the checks below would prove little.
    EXPECT_TRUE(Logged.Contains("Cannot write"));

    Start();
    UntilPage(HOME_PAGE_ID);
    EXPECT_EQ(UserDataManager::Instance()->appUserID(), user);
    // The game's score could not be saved, yet its stars reached the server.
    EXPECT_EQ(UserDataManager::Instance()->bestScore(), 0);
    EXPECT_EQ(tour.StarsOnServer(user), 3);
}

TEST_F(Journey, DamagedFilesAProcessThatIsKilledWhileSavingLeavesTheOldRecord)
{
    ShrinkPictures();
    StartAtHome();
    UserDataManager::Instance()->SetBestScore(100);
    const std::string user = UserDataManager::Instance()->appUserID();
    const auto saveAndDie = [] {
        // The signal's default action would dump core, which this prevents.
        const rlimit noCore{};
        setrlimit(RLIMIT_CORE, &noCore);
        const FullDisk fatal(SIG_DFL);
        UserDataManager::Instance()->SetBestScore(200);
    };
    // Runs in a process of its own, so the 200 reaches the shared disk at most and not this
    // process's memory.
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGXFSZ), "");

    // This process still has the old record, and would write it again as it quits.
    const TemporaryFolder asKilled;
    fs::copy(Options.Data, asKilled.Path(), fs::copy_options::recursive);
    Quit();
    fs::remove_all(Options.Data);
    fs::copy(asKilled.Path(), Options.Data, fs::copy_options::recursive);
    const auto unfinishedWrites = [&] {
        return std::ranges::count_if(
            fs::recursive_directory_iterator(DataFolder()),
            [](const fs::directory_entry& entry) { return entry.path().filename().string().starts_with(".writing-"); });
    };
    // A leftover file shows that the kill came in the middle of a save. The next start has to
    // clear it away and still read 100.
    EXPECT_GT(unfinishedWrites(), 0);

    Start();
    UntilPage(HOME_PAGE_ID);
    EXPECT_EQ(UserDataManager::Instance()->appUserID(), user);
    EXPECT_EQ(UserDataManager::Instance()->bestScore(), 100);
    EXPECT_EQ(unfinishedWrites(), 0);
}

}
}
