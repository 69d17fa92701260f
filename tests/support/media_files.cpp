/*
 * Picture and Ogg build command lines, and OutputOf runs them through the shell, gathering
 * standard output in memory.
 */
#include "tests/support/media_files.h"

#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>

namespace Moonpebble::MediaFiles
{

std::string OutputOf(const std::string& command)
{
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char block[4096];
    while (const std::size_t count = pipe ? std::fread(block, 1, sizeof block, pipe) : 0)
        output.append(block, count);
    // A null pipe skips the loop and must not reach pclose, whose nonzero status discards even
    // partial output.
    if (!pipe || pclose(pipe) != 0)
        throw std::runtime_error("This command failed: " + command);
    return output;
}

std::string Picture(int width, int height, const std::string& codec)
{
    return OutputOf(
        fmt::format("ffmpeg -nostdin -v error -f lavfi -i color=red:s={}x{} -frames:v 1 -c:v {} -f image2pipe -", width,
                    height, codec));
}

std::string Ogg(double seconds)
{
    // The lone dash sends the Ogg to standard output, where OutputOf reads it.
    return OutputOf(fmt::format("sox -r 22050 -c 1 -n -t ogg - synth {} sine 440 vol 0.5", seconds));
}

}
