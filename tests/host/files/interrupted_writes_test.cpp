/*
 * Fills a home folder with leftovers of interrupted writes, names that merely look similar, and
 * links out of it, then checks what remains once Folders has been constructed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/files/files.h"
#include "host/files/folders.h"
#include "tests/support/temporary_folder.h"

namespace Moonpebble
{
namespace
{

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

std::vector<std::string> Below(const fs::path& folder)
{
    std::vector<std::string> names;
    // The iterator lists a linked folder but does not enter it, so "linked" appears without its
    // contents.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        names.push_back(entry.path().lexically_relative(folder).string());
    return names;
}

TEST(InterruptedWrites, AStartRemovesTheirTemporaryFilesOnlyAndFollowsNoLink)
{
    const TemporaryFolder home, elsewhere;
    const fs::path data = home.Path() / "moonpebble";
    for (const char* file : {".writing-Ab12Cd", "image/.writing-XyZ987", "SaveManagerFiles/.writing-", "keep.json",
                             "image/a.png", "image/writing-a.png", "video/x.writing-1"})
        ASSERT_TRUE(Files::WriteText(data / file, "bytes"));
    ASSERT_TRUE(Files::WriteText(elsewhere.Path() / ".writing-theirs", "theirs"));
    ASSERT_TRUE(Files::WriteText(home.Path() / "moonpebble-settings/.writing-1", "setting"));
    fs::create_directory_symlink(elsewhere.Path(), data / "linked");
    fs::create_symlink(elsewhere.Path() / ".writing-theirs", data / ".writing-link");

    // Constructing Folders does the removal; no further call is needed.
    const Folders folders(home.Path(), {});

    // A name must begin with ".writing-" to go, at any depth. The link of such a name stays, and
    // so does SaveManagerFiles, though now empty.
    EXPECT_THAT(Below(data), UnorderedElementsAre("keep.json", "image", "image/a.png", "image/writing-a.png", "video",
                                                  "video/x.writing-1", "SaveManagerFiles", "linked", ".writing-link"));
    EXPECT_THAT(Below(home.Path() / "moonpebble-settings"), testing::IsEmpty());
    EXPECT_TRUE(Files::Exists(elsewhere.Path() / ".writing-theirs"));
    // A second pass finds nothing left to count.
    EXPECT_EQ(Files::RemoveInterruptedWrites(data), 0);
}

}
}
