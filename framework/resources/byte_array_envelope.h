#pragma once

#include "host/core/bytes.h"
#include "host/core/result.h"

/// One byte array as the root object of an MS-NRBF stream.

namespace Moonpebble::inline ZorqLibrary::ByteArrayEnvelope
{

Bytes Wrap(ByteView payload);

/// The part of `envelope` that is the array.
Result<ByteView> Unwrap(ByteView envelope);

}
