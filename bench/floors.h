#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace Moonpebble
{
class Renderer;
}

namespace Moonpebble::Bench
{

/// Returns when all that was asked of the renderer has been drawn. Off screen, presenting does not wait for that.
void FinishDrawing(SDL_Renderer& renderer);

/// The time that SDL takes for the calls of the frame that was drawn last.
double Replay(const Renderer& renderer);

/// Fetches with libcurl alone, and keeps its connections.
class BareFetcher
{
public:
    explicit BareFetcher(std::filesystem::path caFile);

    /// Five at a time. Throws when one fails.
    std::vector<std::string> Fetch(const std::vector<std::string>& urls);

private:
    std::filesystem::path _caFile;
    std::shared_ptr<void> _multi;
};

}
