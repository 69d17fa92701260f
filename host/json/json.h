#pragma once

#include <string>
#include <string_view>

#include "host/core/result.h"
#include "host/json/codec.h"

/// Records to and from JSON text.
///
/// A record is a plain struct whose header says nothing of JSON. Its keys are listed once, in a .cpp, with the macros
/// of "host/json/mapping.h"; a record that was not listed is a link error about `SchemaOf`.
///
/// Members, and the root, may be: bool, numbers, enums (as numbers, named or not), `std::string`, records,
/// `std::optional`, `std::shared_ptr`, `std::vector`, `std::map<std::string, T>` and `Json::Object<T>`; for writing
/// also `std::variant`.
namespace Moonpebble::Json
{

/// Fails on text that is empty, not JSON, too large, too deep, followed by anything but white space, or whose root is
/// null or of another kind than `T`.
/// Unknown keys are ignored; a key that is missing or null leaves its member as constructed. Numbers and texts are
/// taken for each other where nothing is lost.
template <class T>
Result<T> Read(std::string_view text, Mapping mapping = Mapping::Fields)
{
    T value{};
    if (auto read = ReadDocument(text, mapping, [&](const Reader& root) { return ReadValue(root, value); }); !read)
        return Failure{read.Error()};
    return value;
}

/// Compact text, keys in the order of the mapping, those of the base first.
template <class T>
std::string Write(const T& value, Mapping mapping = Mapping::Fields)
{
    Writer writer(mapping);
    WriteValue(writer, value);
    return std::move(writer).Text();
}

/// `text` fit for the log: the value of every key in `secretKeys`, at any depth, is masked. Text that is not JSON might
/// hold anything, so only its length is told.
std::string Masked(std::string_view text, std::initializer_list<std::string_view> secretKeys);

}
