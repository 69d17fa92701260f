#pragma once

#include <string>

/// Real files, made and examined by other people's tools. Each is returned as its bytes.

namespace Moonpebble::MediaFiles
{

/// What the shell command prints. Throws when it fails.
std::string OutputOf(const std::string& command);

/// A picture of one colour, as "png" or "mjpeg".
std::string Picture(int width, int height, const std::string& codec = "png");
/// A 440 Hz tone, one channel at 22050 Hz.
std::string Ogg(double seconds);

}
