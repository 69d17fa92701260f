#pragma once

#include <filesystem>

namespace Moonpebble
{

/// Where the app keeps things: `Service<Folders>().Data()`.
class Folders
{
public:
    /// Everything that the app writes goes below `home`. Removes what writes that were cut off left in its folders.
    Folders(const std::filesystem::path& home, const std::filesystem::path& shipped);

    /// The user's place for this app's data.
    static std::filesystem::path DefaultHome();

    /// The persistent data folder. The app deletes whole folders of it, so it is never the chosen place itself.
    const std::filesystem::path& Data() const { return _data; }

    /// The read-only files that come with the app.
    const std::filesystem::path& Shipped() const { return _shipped; }

    /// For what must outlive any clearing of the data folder.
    const std::filesystem::path& Settings() const { return _settings; }

    /// Whether outside input may name this file: only within the data and shipped folders.
    bool MayRead(const std::filesystem::path& file) const;

private:
    std::filesystem::path _data;
    std::filesystem::path _shipped;
    std::filesystem::path _settings;
};

}
