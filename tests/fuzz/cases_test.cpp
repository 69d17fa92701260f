/*
 * Replays the stored files of each fuzz target through its reader; a throw fails the test, and so
 * does a target without files.
 */
#include <gtest/gtest.h>

#include "host/files/files.h"
#include "tests/fuzz/targets.h"

namespace Moonpebble
{

TEST(Fuzz, TheKeptCasesBreakNoReader)
{
    for (const FuzzTarget& target : FuzzTargets())
    {
        const std::vector<Files::Path> cases = Files::FilesIn(Files::Path(MOONPEBBLE_FUZZ_CASES) / target.Name);
        EXPECT_FALSE(cases.empty()) << target.Name;
        for (const Files::Path& file : cases)
            EXPECT_NO_THROW(target.Run(*Files::Read(file))) << file;
    }
}

}
