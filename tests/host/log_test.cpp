/*
 * Checks what Log::FileSink writes to its file and to the terminal, and which permissions the file
 * gets. Both the sink and the umask are global to the process, so each test puts the former one
 * back.
 */
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/core/log.h"
#include "host/files/files.h"
#include "tests/support/temporary_folder.h"

namespace Moonpebble
{
namespace
{

TEST(LogFile, HoldsEveryLineAndTheTerminalOnlyThoseFromTheLevelShown)
{
    const TemporaryFolder folder;
    const Files::Path file = folder.Path() / "app.log";
    ASSERT_TRUE(Files::WriteText(file, "the last run's log\n"));

    testing::internal::CaptureStderr();
    Log::Sink usual = Log::SetSink(Log::FileSink(file, Log::Level::Warning));
    // Below the level shown, this goes to the file only, and without a prefix. The text of the
    // last run is replaced, not continued.
    Log::Info("a page record\nover two lines");
    Log::Warning("no sound card");
    Log::Error("a reply that does not parse");
    Log::SetSink(std::move(usual));
    const std::string shown = testing::internal::GetCapturedStderr();

    EXPECT_EQ(Files::ReadText(file).ValueOr(""), "a page record\nover two lines\nwarning: no sound card\n"
                                                 "error: a reply that does not parse\n");
    EXPECT_EQ(shown, "warning: no sound card\nerror: a reply that does not parse\n");
    // A folder that does not exist is not created; opening throws instead.
    EXPECT_THROW(Log::FileSink(folder.Path() / "missing" / "app.log", Log::Level::Info), std::system_error);
}

TEST(LogFile, IsReadableAndWritableByItsUserAlone)
{
    const TemporaryFolder folder;
    const Files::Path fresh = folder.Path() / "fresh.log", earlier = folder.Path() / "earlier.log";
    ASSERT_TRUE(Files::WriteText(earlier, "the last run's log\n"));
    // An existing file keeps its mode when opened, so the sink has to narrow it itself.
    std::filesystem::permissions(earlier, std::filesystem::perms::all);
    // Whatever the user's mask would let others have.
    const mode_t usualMask = umask(0);
    for (const Files::Path& file : {fresh, earlier})
    {
        // Opening alone must set the mode; nothing is logged.
        Log::FileSink(file, Log::Level::Error);
        EXPECT_EQ(std::filesystem::status(file).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << file;
    }
    umask(usualMask);
}

}
}
