#include "standin/http.h"

#include <fstream>

#include "host/text/strings.h"

namespace Moonpebble::StandIn
{

std::string FindHeader(const HeaderList& headers, std::string_view name)
{
    for (const auto& [key, value] : headers)
        if (Strings::EqualsIgnoreCase(key, name))
            return value;
    return {};
}

std::string FileSlice::Read() const
{
    std::string bytes(Length, '\0');
    std::ifstream stream(Path, std::ios::binary);
    bytes.resize(stream.seekg(static_cast<std::streamoff>(Offset)).read(bytes.data(), std::ssize(bytes)).gcount());
    return bytes;
}

}
