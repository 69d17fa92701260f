/*
 * Keeps the settings in memory and hands the whole map to RecordWriter on each change.
 */
#include "host/files/stored_settings.h"

#include "host/core/services.h"
#include "host/device/guid.h"
#include "host/files/files.h"
#include "host/files/folders.h"
#include "host/files/record_writer.h"
#include "host/json/json.h"

namespace Moonpebble
{

// _values reads the file that _file names, so _file must be initialized first. A file that cannot
// be read or parsed gives an empty map, not an error.
StoredSettings::StoredSettings()
    : _file(Service<Folders>().Settings() / "settings.json"),
      _values(Json::Read<Values>(Files::ReadText(_file).ValueOr("")).ValueOr({}))
{}

std::string StoredSettings::GetString(const std::string& key, const std::string& fallback) const
{
    const auto entry = _values.find(key);
    return entry == _values.end() ? fallback : entry->second;
}

void StoredSettings::SetString(const std::string& key, std::string value)
{
    _values[key] = std::move(value);
    // Since all values go out each time, this write can replace a waiting one without losing a
    // key.
    Service<RecordWriter>().Write(_file, ToBytes(Json::Write(_values)));
}

std::string StoredSettings::GetOrCreateId(const std::string& key)
{
    // An empty stored text counts as missing.
    if (GetString(key).empty())
        SetString(key, NewGuid());
    return GetString(key);
}

}
