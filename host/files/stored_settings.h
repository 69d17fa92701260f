#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Moonpebble
{

/// Texts by key that outlive the run and the data folder: `Service<StoredSettings>()`. Every change is saved at once.
class StoredSettings
{
public:
    StoredSettings();

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetString(const std::string& key, std::string value);

    /// The stored text, or a new GUID that is stored first.
    std::string GetOrCreateId(const std::string& key);

private:
    using Values = std::map<std::string, std::string>;

    std::filesystem::path _file;
    Values _values;
};

}
