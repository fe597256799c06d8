#pragma once
// Every --json output of orvanta-cli is built as an nlohmann::ordered_json
// value (members in the order they are added, so scripts see the order they
// always saw) and written here, so it is valid JSON whatever a camera or a
// template holds: quotes and backslashes escaped, every control character
// (DEL included) as an escape, bytes that are not UTF-8 replaced.
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace orvcli {

using Json = nlohmann::ordered_json;

enum class JsonLayout {
    Spaced,  // {"a": 1, "b": [1, 2]}; each object of a list of objects on its own line
    Compact, // {"a":1,"b":[1,2]} (the template commands)
};

std::string JsonText(const Json& value, JsonLayout layout = JsonLayout::Spaced);
// The text and a line break on `out`.
void PrintJson(const Json& value, std::FILE* out = stdout, JsonLayout layout = JsonLayout::Spaced);

} // namespace orvcli
