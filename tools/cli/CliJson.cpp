#include "CliJson.h"

namespace orvcli {

namespace {

// A string or number as JSON. DEL is no control character to JSON, but it
// must not reach a terminal raw either; in UTF-8 it is never part of a
// longer sequence, so it can be replaced byte by byte.
std::string Scalar(const Json& value)
{
    const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.find('\x7f') == std::string::npos)
        return text;
    std::string out;
    for (char c : text)
        out += c == '\x7f' ? std::string("\\u007f") : std::string(1, c);
    return out;
}

bool ListOfObjects(const Json& value)
{
    return value.is_array() && !value.empty() && value.front().is_object();
}

void Write(const Json& value, std::string& out)
{
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            out += first ? "" : ", ";
            out += Scalar(Json(key)) + ": ";
            Write(member, out);
            first = false;
        }
        out += '}';
    } else if (value.is_array()) {
        // A list of objects (cameras, adapters, findings, rows) puts each on
        // a line of its own, for a reader of the raw output.
        const bool lines = ListOfObjects(value);
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            out += i ? (lines ? ",\n  " : ", ") : (lines ? "\n  " : "");
            Write(value[i], out);
        }
        out += lines ? "\n]" : "]";
    } else {
        out += Scalar(value);
    }
}

} // namespace

std::string JsonText(const Json& value, JsonLayout layout)
{
    if (layout == JsonLayout::Compact)
        return Scalar(value);
    std::string out;
    Write(value, out);
    return out;
}

void PrintJson(const Json& value, std::FILE* out, JsonLayout layout)
{
    const std::string text = JsonText(value, layout);
    std::fprintf(out, "%s\n", text.c_str());
}

} // namespace orvcli
