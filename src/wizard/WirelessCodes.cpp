/*
 * Expands the one table in WirelessCodes.def into security rows, looked up by id or by word, and
 * maps the camera's settings and capability texts back onto codes. RowOf, FindSecurityWord and
 * SecurityText all scan the rows in table order, so the order of the .def entries decides which
 * row matches first.
 */
#include "wizard/WirelessCodes.h"

#include "wizard/WirelessLogic.h"

namespace orv {

namespace {

struct SecurityRow {
    WirelessSecurity Id;
    std::string_view Word;
    SecurityCodes Codes;
};

// Each WIRELESS_SECURITY entry becomes one row, in file order; a row's id, word and codes all come
// from the same entry.
constexpr SecurityRow kSecurities[] = {
#define WIRELESS_SECURITY(Name, auth, encryption, word) \
    {WirelessSecurity::Name, word, {static_cast<WirelessAuth>(auth), static_cast<WirelessEncryption>(encryption)}},
#include "wizard/WirelessCodes.def"
};

const SecurityRow& RowOf(WirelessSecurity s)
{
    for (const SecurityRow& r : kSecurities)
        if (r.Id == s)
            return r;
    // An id missing from the table yields the first row instead of failing.
    return kSecurities[0];
}

} // namespace

std::optional<WirelessSecurity> FindSecurityWord(std::string_view word)
{
    for (const SecurityRow& r : kSecurities)
        if (word == r.Word)
            return r.Id;
    return std::nullopt;
}

std::string_view SecurityWord(WirelessSecurity s)
{
    return RowOf(s).Word;
}

std::string SecurityWordList(bool keyedOnly)
{
    std::vector<std::string_view> words;
    for (const SecurityRow& r : kSecurities)
        if (!keyedOnly || SecurityTakesKey(r.Id))
            words.push_back(r.Word);
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // ", " goes between words and " or " before the last, so three words give "a, b or c"; a
        // single word gets no separator.
        if (i)
            out += i + 1 == words.size() ? " or " : ", ";
        out += words[i];
    }
    return out;
}

SecurityCodes CodesOf(WirelessSecurity s)
{
    return RowOf(s).Codes;
}

bool SecurityTakesKey(WirelessSecurity s)
{
    return CodesOf(s).Encryption != WirelessEncryption::None;
}

std::vector<int32_t> OfferedCodes(const wchar* capabilityText, std::size_t width, int32_t first)
{
    std::vector<int32_t> out;
    // The text is read right to left. With width 8 and first 0, the text "00000110" offers codes 1
    // and 2 (k=1 reads character 6, k=2 reads character 5). Characters past the text's end read as
    // 0 and offer nothing.
    for (std::size_t k = 0; k < width; ++k)
        if (CapChar(capabilityText, width - 1 - k) == u'1')
            out.push_back(first + static_cast<int32_t>(k));
    return out;
}

std::string SecurityText(const WizardSettings& s)
{
    // No encryption and WEP are named by the encryption alone (WEP keeps the
    // camera's Open/Shared/Both); the pass-phrase kinds, listed after them,
    // by the authentication.
    for (const SecurityRow& r : kSecurities) {
        // No-encryption and WEP rows match on EncryptionType alone; the pass-phrase rows match on
        // AuthType alone, whatever the encryption.
        const bool byEncryption =
            r.Codes.Encryption == WirelessEncryption::None || r.Codes.Encryption == WirelessEncryption::Wep;
        if (byEncryption ? s.EncryptionType == Code(r.Codes.Encryption)
                         : s.AuthType == Code(r.Codes.Auth))
            return std::string(r.Word);
    }
    return "auth " + std::to_string(s.AuthType) + " encryption " + std::to_string(s.EncryptionType);
}

} // namespace orv
