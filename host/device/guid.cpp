/*
 * Turns 16 random bytes into a lower-case GUID.
 */
#include "host/device/guid.h"

#include "host/crypto/crypto.h"

namespace Moonpebble
{

std::string NewGuid()
{
    Bytes bytes = Crypto::RandomBytes(16);
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // Version 4.
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // The standard variant.
    std::string text = Crypto::ToHex(bytes);
    // Ascending positions count the dashes already put in: 32 digits become 36 characters, split
    // 8-4-4-4-12.
    for (std::size_t dash : {8, 13, 18, 23})
        text.insert(dash, 1, '-');
    return text;
}

}
