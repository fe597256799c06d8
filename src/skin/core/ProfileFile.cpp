/*
 * Parses INI-style settings into sections and keys looked up without regard to case, and caches
 * parsed files. Parse decodes the bytes, then walks the lines once, filling each section's entry
 * vector and a hash index of positions into it; Set adds or replaces entries through the same
 * indexes. LoadProfile hands out shared immutable parses keyed by path and value limit, and
 * reparses only when the size or modification time changes.
 */
#include "skin/core/ProfileFile.h"

#include "platform/core/WideText.h"
#include "skin/core/ProfileDecode.h"

#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <mutex>

namespace orv {

namespace {

// Lowers ASCII capitals and the Latin-1 capitals U+00C0 to U+00DE, skipping the multiplication
// sign U+00D7; each unit maps to one unit, so folded names keep their length.
char16_t FoldCase(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<char16_t>(c + 32);
    return c;
}

// A zero character ends a line as well: it never belongs to a value.
constexpr char16_t kLineBreakUnits[] = {u'\r', u'\n', u'\0'};
constexpr std::u16string_view kLineBreaks(kLineBreakUnits, 3);

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}

std::u16string_view Trim(std::u16string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A value written as "text" or 'text' is read without its quotes.
std::u16string_view Unquote(std::u16string_view v)
{
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Example: with a limit of 3, "ab" followed by a surrogate pair cuts to "ab" plus the high half,
// which is then dropped, leaving "ab".
std::u16string CutValue(std::u16string_view v, std::size_t maxValue = CProfileFile::kMaxValue)
{
    if (v.size() > maxValue) {
        v = v.substr(0, maxValue);
        // Never leave half of a surrogate pair at the end.
        if (v.back() >= 0xD800 && v.back() < 0xDC00)
            v.remove_suffix(1);
    }
    return std::u16string(v);
}

} // namespace

bool ProfileNameEqual(std::u16string_view a, std::u16string_view b)
{
    // Folding keeps the length, so names of different sizes can never match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    return true;
}

std::size_t CProfileFile::NameHash::operator()(std::u16string_view name) const
{
    // FNV-1a over the folded units.
    std::size_t h = 14695981039346656037ull;
    for (char16_t c : name) {
        // Hashing the folded units keeps the hash in step with NameEqual, so names that differ
        // only in case land in the same bucket.
        h ^= FoldCase(c);
        h *= 1099511628211ull;
    }
    return h;
}

bool CProfileFile::NameEqual::operator()(std::u16string_view a, std::u16string_view b) const
{
    return ProfileNameEqual(a, b);
}

CProfileFile CProfileFile::Parse(std::string_view bytes, std::size_t maxValue)
{
    if (bytes.size() > kMaxFileBytes)
        bytes = bytes.substr(0, kMaxFileBytes);
    const std::u16string text = DecodeProfileBytes(bytes);
    CProfileFile file;
    // Sections and keys are found through the indexes, never by walking what
    // came before: a file of a hundred thousand keys parses in milliseconds.
    Section* current = nullptr;
    std::u16string_view rest(text);
    while (!rest.empty()) {
        // A CR LF pair yields an empty line between the two breaks, which is skipped below as
        // blank.
        std::size_t eol = rest.find_first_of(kLineBreaks);
        std::u16string_view line = Trim(rest.substr(0, eol));
        rest = eol == std::u16string_view::npos ? std::u16string_view() : rest.substr(eol + 1);
        if (line.empty() || line.front() == u';')
            continue;
        if (line.front() == u'[') {
            std::u16string_view name = line.substr(1);
            // The name is the text after '[' up to the first ']', trimmed; a header without ']'
            // takes the rest of the line.
            name = Trim(name.substr(0, name.find(u']')));
            // A repeated section adds nothing: the first one is the one read.
            current = nullptr;
            if (file.m_byName.emplace(std::u16string(name), file.m_sections.size()).second) {
                file.m_sections.push_back(Section{std::u16string(name), {}, {}});
                // This pointer stays valid while the section's keys are read, because m_sections
                // grows only at the next header, which also replaces it.
                current = &file.m_sections.back();
            }
            continue;
        }
        std::size_t eq = line.find(u'=');
        // Lines before the first section and lines without '=' are ignored.
        if (current == nullptr || eq == std::u16string_view::npos)
            continue;
        std::u16string_view key = Trim(line.substr(0, eq));
        std::u16string_view value = Unquote(Trim(line.substr(eq + 1)));
        // The first occurrence of a key wins; later duplicates are dropped.
        if (current->ByKey.emplace(std::u16string(key), current->Entries.size()).second)
            current->Entries.push_back(Entry{std::u16string(key), CutValue(value, maxValue)});
    }
    return file;
}

void CProfileFile::Set(std::u16string_view section, std::u16string_view key, std::u16string_view value)
{
    auto at = m_byName.find(section);
    if (at == m_byName.end()) {
        at = m_byName.emplace(std::u16string(section), m_sections.size()).first;
        m_sections.push_back(Section{std::u16string(section), {}, {}});
    }
    Section& s = m_sections[at->second];
    const auto entry = s.ByKey.find(key);
    if (entry != s.ByKey.end()) {
        // An existing key keeps its position and gets the new value; unlike Parse, Set does not
        // cut the value.
        s.Entries[entry->second].Value = std::u16string(value);
        return;
    }
    s.ByKey.emplace(std::u16string(key), s.Entries.size());
    s.Entries.push_back(Entry{std::u16string(key), std::u16string(value)});
}

const CProfileFile::Section* CProfileFile::FindSection(std::u16string_view name) const
{
    const auto at = m_byName.find(name);
    return at == m_byName.end() ? nullptr : &m_sections[at->second];
}

const std::u16string* CProfileFile::FindValue(std::u16string_view section, std::u16string_view key) const
{
    const Section* s = FindSection(section);
    if (!s)
        return nullptr;
    const auto at = s->ByKey.find(key);
    return at == s->ByKey.end() ? nullptr : &s->Entries[at->second].Value;
}

bool CProfileFile::Read(std::u16string_view section, std::u16string_view key,
                        std::u16string& out) const
{
    const std::u16string* value = FindValue(section, key);
    if (value)
        out = *value;
    else
        out.clear();
    // A key present with an empty value reads as false, like a missing key, so GetString returns
    // the default for it.
    return !out.empty();
}

std::u16string CProfileFile::GetString(std::u16string_view section, std::u16string_view key,
                                       std::u16string_view def) const
{
    std::u16string value;
    if (Read(section, key, value))
        return value;
    // The default is cut to kMaxValue like parsed values.
    return CutValue(def);
}

int32_t CProfileFile::GetInt(std::u16string_view section, std::u16string_view key,
                             int32_t def) const
{
    // Read where it is stored: a layout asks for thousands of numbers.
    const std::u16string* value = FindValue(section, key);
    return value && !value->empty() ? WToInt(*value) : def;
}

bool CProfileFile::HasSection(std::u16string_view section) const
{
    return FindSection(section) != nullptr;
}

std::vector<std::u16string> CProfileFile::SectionNames() const
{
    std::vector<std::u16string> names;
    for (const Section& s : m_sections)
        names.push_back(s.Name);
    return names;
}

std::vector<std::u16string> CProfileFile::KeyNames(std::u16string_view section) const
{
    std::vector<std::u16string> names;
    if (const Section* s = FindSection(section))
        for (const Entry& e : s->Entries)
            names.push_back(e.Key);
    return names;
}

std::shared_ptr<const CProfileFile> LoadProfile(const std::string& path, std::size_t maxValue)
{
    struct Cached {
        long long Size = -1;
        long long MtimeNs = -1;
        std::shared_ptr<const CProfileFile> File;
    };
    static std::mutex lock;
    // One path is read with one limit; the limit is part of the key anyway.
    static std::map<std::pair<std::string, std::size_t>, Cached> cache;

    struct stat st {};
    // A missing path or a non-regular file yields an empty profile, which is not cached.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::make_shared<const CProfileFile>();
    const long long size = st.st_size;
    const long long mtimeNs = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;

    std::lock_guard<std::mutex> guard(lock);
    // The first lookup of a key creates an empty entry; a null File marks it as not yet read.
    Cached& entry = cache[{path, maxValue}];
    if (entry.File && entry.Size == size && entry.MtimeNs == mtimeNs)
        return entry.File;

    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[65536];
        std::size_t n = 0;
        // Reading stops once the limit is reached or passed, at most one buffer over; Parse then
        // cuts to kMaxFileBytes.
        while (bytes.size() < CProfileFile::kMaxFileBytes && (n = std::fread(buf, 1, sizeof buf, f)) > 0)
            bytes.append(buf, n);
        std::fclose(f);
    } else {
        return std::make_shared<const CProfileFile>();
    }
    // Size and time come from the stat taken before reading, so a file that changes during the
    // read is reparsed on the next call.
    entry.Size = size;
    entry.MtimeNs = mtimeNs;
    entry.File = std::make_shared<const CProfileFile>(CProfileFile::Parse(bytes, maxValue));
    return entry.File;
}

} // namespace orv
