/*
 * Takes one text file from creation to deletion under the test's home folder, and checks that
 * console messages reach the log at their own level with a tag in front.
 */
#include <gmock/gmock.h>

#include "framework/logging/moon_pebble_log.h"
#include "framework/storage/file_helper.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{

using Utilities = HostTest;

TEST_F(Utilities, FilesAreRewrittenReadAndDeleted)
{
    using namespace FileHelper;
    const Path folder = CombinePath(Home.Path(), "a/b"), file = CombinePath(folder, "note.txt");
    ASSERT_TRUE(CreateDirectory(folder));
    EXPECT_FALSE(OpenFile(file));
    EXPECT_FALSE(GetLastFileWriteTimeUtc(file));

    // The first text opens with a UTF-8 byte order mark, which reading must drop. The second is
    // shorter, so leftovers of the first would show up behind the "a".
    for (const auto& [written, read] : {std::pair{"\xEF\xBB\xBFmarked", "marked"}, {"a", "a"}})
    {
        *CreateOrRewriteFile(file) << written;
        std::string line;
        std::getline(*OpenTextFile(file), line);
        EXPECT_EQ(line, read);
    }
    EXPECT_LT(abs(std::chrono::system_clock::now() - *GetLastFileWriteTimeUtc(file)), std::chrono::minutes(1));

    // A folder is refused, and the refusal must leave the file inside it alone.
    EXPECT_FALSE(DeleteFile(folder));
    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_FALSE(FileExists(file));
}

TEST_F(Utilities, ConsoleLinesCarryTheirTag)
{
    MoonPebbleLog::Log::MessageLog(MoonPebbleLog::ETypeMessage::Analytics, "sent");
    MoonPebbleLog::Log::MessageWarning("late");
    EXPECT_THAT(Logged.Lines(Log::Level::Info), testing::Contains("[Analytics]: sent"));
    EXPECT_THAT(Logged.Lines(Log::Level::Warning), testing::Contains("[None]: late"));
}

}
