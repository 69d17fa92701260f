/*
 * Checks that a reader never sees stale data while RecordWriter still has writes to do. Readers
 * ask Pending first and turn to the disk only when it has nothing, so a write has to stay pending
 * until its file is in place.
 */
#include <gtest/gtest.h>

#include "host/files/record_writer.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace Moonpebble
{
namespace
{

/// What a reader that asks the writer first sees.
std::string Seen(const RecordWriter& writer, const Files::Path& file)
{
    const std::optional<Bytes> pending = writer.Pending(file);
    return pending ? std::string(AsText(*pending)) : Files::ReadText(file).ValueOr("(none)");
}

TEST(RecordWriter, ReadingSeesTheLastWriteOfEachFileUntilAllAreOnTheDisk)
{
    const TemporaryFolder folder;
    const Files::Path first = folder.Path() / "records/first.json", second = folder.Path() / "second.json";
    for (const bool isThreaded : {true, false})
    {
        SCOPED_TRACE(isThreaded ? "on its thread" : "at once");
        {
            RecordWriter writer(isThreaded);
            // On the thread, each check may fall before, during or after the write to the disk,
            // and must see the newest text in all cases.
            for (int change = 1; change <= 50; ++change)
            {
                writer.Write(first, ToBytes("first " + std::to_string(change)));
                writer.Write(second, ToBytes("second " + std::to_string(change)));
                EXPECT_EQ(Seen(writer, first), "first " + std::to_string(change));
                EXPECT_EQ(Seen(writer, second), "second " + std::to_string(change));
            }
            writer.Write(first, ToBytes("first last"));
            // Finish returns once everything is written, so the file is current and nothing is
            // pending.
            writer.Finish();
            EXPECT_EQ(Files::ReadText(first).ValueOr(""), "first last");
            EXPECT_FALSE(writer.Pending(first));
            // Written right before the scope ends, with no Finish, so only the destructor can
            // bring it to the disk.
            writer.Write(second, ToBytes("second last"));
        }
        // Its end waits for what it was given.
        EXPECT_EQ(Files::ReadText(second).ValueOr(""), "second last");
    }
}

TEST(RecordWriter, AFailureIsLoggedAndLeavesTheOldFileWhole)
{
    const TemporaryFolder folder;
    const LogCapture log;
    // A plain file stands where the record needs a folder, so the write must fail.
    const Files::Path blocker = folder.Path() / "blocker";
    ASSERT_TRUE(Files::WriteText(blocker, "old"));

    RecordWriter writer(true);
    writer.Write(blocker / "record.json", ToBytes("new"));
    writer.Finish();

    EXPECT_EQ(log.Lines(Log::Level::Error).size(), 1U);
    EXPECT_EQ(Files::ReadText(blocker).ValueOr(""), "old");
}

}
}
