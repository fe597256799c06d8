/*
 * Converts between the locale's narrow code page and UTF-16 with iconv, falling back to a
 * byte-for-byte map when the locale is plain ASCII or iconv cannot open the conversion. Both
 * directions run a loop that keeps each filled buffer, replaces a character the code page rejects,
 * resets the converter and goes on, so one bad character does not end the conversion.
 */
#include "AnsiText.h"

#include "platform/core/CameraText.h"
#include "platform/core/LittleEndian.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

namespace orv {
namespace {

bool IsPlainAscii(const char* cs)
{
    // A null or empty codeset name counts as plain ASCII too, so an unset locale uses the byte
    // map.
    return !cs || !*cs || std::strcmp(cs, "ANSI_X3.4-1968") == 0 || std::strcmp(cs, "ASCII") == 0
        || std::strcmp(cs, "US-ASCII") == 0;
}

// The code page of the current locale, or nullptr for the byte-for-byte map.
const char* LocaleCharset()
{
    const char* cs = nl_langinfo(CODESET);
    return IsPlainAscii(cs) ? nullptr : cs;
}

// The byte-for-byte map; a character it cannot hold becomes '?', as the code
// page conversion gives it.
std::string WideToLatin1(std::u16string_view in)
{
    std::string out;
    out.reserve(in.size());
    for (char16_t c : in)
        out.push_back(IsCameraChar(c) ? static_cast<char>(c) : '?');
    return out;
}

} // namespace

std::string AnsiCodePageName()
{
    const char* cs = LocaleCharset();
    // When the byte-for-byte map is in use, the name reported is ISO-8859-1.
    return cs ? cs : "ISO-8859-1";
}

std::u16string AnsiToWide(const char* bytes, std::size_t len)
{
    if (!bytes)
        return {};
    std::size_t n = 0;
    // Stops at the first NUL within len, so a fixed buffer padded with zeros converts only its
    // text.
    while (n < len && bytes[n] != 0)
        ++n;
    return AnsiToWide(std::string_view(bytes, n));
}

std::u16string AnsiToWide(std::string_view in)
{
    if (auto z = in.find('\0'); z != std::string_view::npos)
        in = in.substr(0, z);
    const char* cs = LocaleCharset();
    if (!cs || in.empty())
        return CameraTextFromBytes(in);
    iconv_t cd = iconv_open("UTF-16LE", cs);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return CameraTextFromBytes(in);
    std::u16string out;
    // Room for four output bytes per input byte; should it still fill, E2BIG keeps the loop
    // running with a fresh buffer after the produced units are kept.
    std::string buf(in.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    while (srcLeft > 0) {
        char* dst = buf.data();
        std::size_t dstLeft = buf.size();
        std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        std::size_t produced = buf.size() - dstLeft;
        const std::span<const uint8_t> units(reinterpret_cast<const uint8_t*>(buf.data()), produced);
        for (std::size_t i = 0; i + 1 < produced; i += 2)
            out.push_back(static_cast<char16_t>(ReadLe16(units, i).value_or(0)));
        if (r == static_cast<std::size_t>(-1) && (errno == EILSEQ || errno == EINVAL)) {
            // Not valid in this code page: take the byte as it stands.
            out.push_back(static_cast<char16_t>(static_cast<unsigned char>(*src)));
            ++src;
            --srcLeft;
            // Resetting the shift state after a skipped byte keeps a stateful code page from
            // misreading what follows.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        } else if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // Any other error ends the conversion with what was produced so far.
            break;
        }
    }
    iconv_close(cd);
    return out;
}

std::string WideToAnsi(std::u16string_view in)
{
    const char* cs = LocaleCharset();
    if (!cs || in.empty())
        return WideToLatin1(in);
    iconv_t cd = iconv_open(cs, "UTF-16LE");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return WideToLatin1(in);
    std::string le;
    le.reserve(in.size() * 2);
    for (char16_t c : in) {
        uint8_t unit[2];
        (void)WriteLe16(unit, 0, c);
        le.append(reinterpret_cast<const char*>(unit), sizeof unit);
    }
    std::string out;
    std::string buf(le.size() * 3 + 8, '\0');
    char* src = le.data();
    std::size_t srcLeft = le.size();
    while (srcLeft > 0) {
        char* dst = buf.data();
        std::size_t dstLeft = buf.size();
        std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf.data(), buf.size() - dstLeft);
        if (r == static_cast<std::size_t>(-1) && (errno == EILSEQ || errno == EINVAL)) {
            out.push_back('?');
            // A rejected character drops one UTF-16 unit (two bytes) and stands as a single '?'.
            std::size_t skip = srcLeft >= 2 ? 2 : srcLeft;
            src += skip;
            srcLeft -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        } else if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            break;
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace orv
