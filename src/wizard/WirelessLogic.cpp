/*
 * Builds the wireless pages' drop-down lists from the camera's capability texts and maps chosen
 * entries back to WizardSettings codes. Every capability read goes through CapChar, which bounds
 * it by the 64-character text size. Most lists read slot k from character 7 - k, so the rightmost
 * character is slot 0. Several lists come out empty and are then refilled with fixed fallbacks.
 * The WEP slot accessors, CurrentKey and the wireless-on tests are shared with the checks and with
 * the command-line choice.
 */
#include "wizard/WirelessLogic.h"

#include <utility>
#include <iterator>

namespace orv {

// A name's position is the code the camera uses and the value FindSlot returns, so the order must
// not change; unnamed slots are "".
const NameTable kSecurityNames = {u"None", u"WEP", u"TKIP", u"AES", u"WPA/WPA2", u"", u"", u""};
const NameTable kKeyLenNames = {u"64bits", u"128bits", u"256bits", u"", u"", u"", u"", u""};
const NameTable kKeyFormatNames = {u"ASCII", u"HEX", u"", u"", u"", u"", u"", u""};
const NameTable kDefKeyNames = {u"WEP Key1", u"WEP Key2", u"WEP Key3", u"WEP Key4",
                                u"",         u"",         u"",         u""};
const NameTable kAuthNames = {u"Open",     u"Shared",   u"Both", u"WPA-PSK",
                              u"WPA2-PSK", u"WPA/WPA2", u"",     u""};

namespace {

// The bound for every capability text scan, matching the text64 fields.
constexpr std::size_t kTextCap = 64; // WizardSettings text64

// Slots k = 0..7 whose character 7 - k is '1'.
ItemList FromSlots(const wchar* capText, const NameTable& names, bool namedOnly)
{
    ItemList items;
    for (int32_t k = 0; k < 8; ++k) {
        // Slot 0 is the last character, so "00000011" offers slots 0 and 1.
        if (CapChar(capText, static_cast<std::size_t>(7 - k)) != u'1')
            continue;
        // With namedOnly, offered slots without a name are dropped; otherwise they appear as empty
        // entries.
        if (namedOnly && names[static_cast<std::size_t>(k)].empty())
            continue;
        items.push_back({std::u16string(names[static_cast<std::size_t>(k)]), k});
    }
    return items;
}

ItemList SlotsOrFallback(const wchar* capText, const NameTable& names, int32_t fallbackCount)
{
    ItemList items = FromSlots(capText, names, false);
    // The fallback applies only when the camera offers nothing. It uses the first fallbackCount
    // names, with data 0 to fallbackCount - 1.
    if (items.empty()) {
        for (int32_t k = 0; k < fallbackCount; ++k)
            items.push_back({std::u16string(names[static_cast<std::size_t>(k)]), k});
    }
    return items;
}

} // namespace

int32_t FindSlot(const NameTable& table, std::u16string_view text)
{
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (table[k] == text)
            return static_cast<int32_t>(k);
    }
    return -1;
}

wchar CapChar(const wchar* text, std::size_t pos)
{
    // A position past the text's bounded length gives 0. Tests against '1' treat that as not
    // offered, while FillEncList, which tests against '0', treats it as offered.
    return pos < WLen(text, kTextCap) ? text[pos] : wchar(0);
}

ItemList FillChannelList(const wchar* channelRange)
{
    ItemList items;
    for (int32_t n = 1; n <= 32; ++n) {
        // Channel 1 is the 32nd character and channel 32 the first.
        if (CapChar(channelRange, static_cast<std::size_t>(32 - n)) == u'1')
            items.push_back({WFromInt(n), n});
    }
    if (items.empty()) {
        for (int32_t n = 1; n <= 14; ++n)
            items.push_back({WFromInt(n), n});
    }
    return items;
}

ItemList NewerChannelList(bool adhoc, const wchar* channelRange, const ChoiceWords& words)
{
    if (adhoc)
        return FillChannelList(channelRange);
    return {{words.Automatic, 0}};
}

ItemList FillSecurityList(bool adhoc, const wchar* encryptionText, const wchar* authenticationText,
                          const ChoiceWords& words)
{
    ItemList items{{words.None, 0}};
    // Under the 7 - k rule, character 6 is encryption code 1 (WEP), and character 2 of the
    // authentication text is slot 5 (WPA/WPA2).
    if (CapChar(encryptionText, 6) == u'1')
        items.push_back({u"WEP", 1});
    if (!adhoc && CapChar(authenticationText, 2) == u'1')
        items.push_back({u"WPA/WPA2", 2});
    return items;
}

std::u16string_view SecurityNameOfItem(int32_t itemData)
{
    switch (itemData) {
    case 0: return kSecurityNames[0];
    case 1: return kSecurityNames[1];
    // Item data 2, the WPA/WPA2 entry, is named by table slot 4.
    case 2: return kSecurityNames[4];
    default: return {};
    }
}

void ApplySecurityChoice(int32_t itemData, int32_t wepAuth, WizardSettings& s)
{
    switch (itemData) {
    case 0: s.AuthType = 0; s.EncryptionType = 0; break;
    case 1: s.AuthType = wepAuth; s.EncryptionType = 1; break;
    // The WPA/WPA2 entry sets authentication slot 5 and encryption code 4, the same codes
    // ApplyAuthRadios forces for code 4.
    case 2: s.AuthType = 5; s.EncryptionType = 4; break;
    default: break;
    }
}

int32_t SecurityIndexOnInit(int32_t encryptionType)
{
    // Every encryption code from 2 up, and any negative one, selects the WPA/WPA2 entry at index
    // 2.
    return encryptionType == 0 || encryptionType == 1 ? encryptionType : 2;
}

int32_t SecurityIndexAfterModeClick(int32_t encryptionType, bool adhoc)
{
    if (encryptionType >= 0 && encryptionType < 2)
        return encryptionType;
    // The ad-hoc list has no WPA/WPA2 entry (see FillSecurityList), so a WPA code falls back to
    // None there.
    return adhoc ? 0 : 2;
}

int32_t ChannelIndexFor(const ItemList& entries, int32_t channel)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Matches by the entry's text read as a number, not by its item data.
        if (WToInt(entries[i].Text) == channel)
            return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(entries.size()) - 1;
}

AuthRadios ApplyAuthRadios(WizardSettings& s, int32_t& wepAuth)
{
    AuthRadios r;
    switch (s.EncryptionType) {
    case 0:
        s.AuthType = 0;
        r = {true, 0, false};
        break;
    case 1:
        // WEP keeps AuthType only in 0-2 (Open, Shared, Both); any other value becomes Open.
        // wepAuth remembers the value for ApplySecurityChoice.
        if (s.AuthType < 0 || s.AuthType > 2)
            s.AuthType = 0;
        wepAuth = s.AuthType;
        r = {true, s.AuthType, true};
        break;
    case 4:
        s.AuthType = 5;
        // Pass-phrase security applies the radios with none checked and all disabled.
        r = {true, -1, false};
        break;
    // Any other encryption code leaves Apply false and the settings untouched.
    default:
        break;
    }
    return r;
}

// The two-entry fallbacks are 64bits/128bits and ASCII/HEX.
ItemList FillKeyLenList(const wchar* text) { return SlotsOrFallback(text, kKeyLenNames, 2); }
ItemList FillKeyFormatList(const wchar* text) { return SlotsOrFallback(text, kKeyFormatNames, 2); }
ItemList FillDefKeyList(const wchar* text, const ChoiceWords& words)
{
    ItemList items = SlotsOrFallback(text, kDefKeyNames, 4);
    for (ListItem& item : items)
        if (item.Data >= 0 && item.Data < 4)
            item.Text = FillTwo(words.WepKey, WFromInt(item.Data + 1), u"%2");
    return items;
}

ItemList FillAuthList(bool adhoc, const wchar* authenticationText, const ChoiceWords& words)
{
    if (adhoc)
        return {{words.Open, 0}, {words.Shared, 1}};
    ItemList items = FromSlots(authenticationText, kAuthNames, true);
    if (items.empty())
        return {{words.Open, 0}, {words.Shard, 1}, {u"WPA_PSK", 3}, {u"WPA2_PSK", 4}};
    // Slots 0-2 are words; the others are the camera's own names.
    const std::u16string* const wordOfSlot[] = {&words.Open, &words.Shared, &words.Both};
    for (ListItem& item : items)
        if (item.Data >= 0 && item.Data < 3)
            item.Text = *wordOfSlot[item.Data];
    return items;
}

ItemList FillEncList(int32_t authType, const wchar* encryptionText, const ChoiceWords& words)
{
    // Here a missing character counts as offered; only an explicit '0' hides an entry.
    auto offered = [&](std::size_t pos) { return CapChar(encryptionText, pos) != u'0'; };
    ItemList items;
    // Authentication 0 offers Disabled and WEP, 1 and 2 offer WEP only, and 3 and up offer TKIP,
    // AES and TKIP&AES. A negative code offers nothing.
    if (authType == 0) {
        if (offered(7))
            items.push_back({words.Disabled, 0});
        if (offered(6))
            items.push_back({u"WEP", 1});
    } else if (authType == 1 || authType == 2) {
        if (offered(6))
            items.push_back({u"WEP", 1});
    } else if (authType >= 3) {
        if (offered(5))
            items.push_back({u"TKIP", 2});
        if (offered(4))
            items.push_back({u"AES", 3});
        if (offered(3))
            items.push_back({u"TKIP&AES", 4});
    }
    return items;
}

int32_t IndexOfData(const ItemList& items, int32_t data)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].Data == data)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t KeepOrFirstEnc(const ItemList& encList, int32_t encryptionType)
{
    if (IndexOfData(encList, encryptionType) >= 0)
        return encryptionType;
    return encList.empty() ? 0 : encList.front().Data;
}

KeyEditState SelectEnc(const ItemList& encList, int32_t e, bool wirelessOn, std::u16string& key)
{
    KeyEditState st;
    if (!encList.empty())
        st.Selected = 0;
    for (std::size_t i = 0; i < encList.size(); ++i) {
        if (encList[i].Data == e)
            st.Selected = static_cast<int32_t>(i); // the last match wins
    }
    // No entry counts as no encryption: there is nothing to key.
    int32_t data = st.Selected < 0 ? 0 : encList[static_cast<std::size_t>(st.Selected)].Data;
    // With no encryption the edit is always emptied, but it is disabled only while wireless is on.
    if (data == 0) {
        st.Cleared = true;
        st.Disable = wirelessOn;
        return st;
    }
    st.Enable = wirelessOn;
    // The limit follows the requested code `e`, not the selected entry: 64 for pass-phrase codes
    // 2-4 and 26 for 0 and 1. Any other code leaves Limit 0 and the key uncut. For example, a
    // 30-character key with `e` 1 is cut to 26.
    if (e >= 2 && e <= 4)
        st.Limit = 64;
    else if (e == 0 || e == 1)
        st.Limit = 26;
    if (st.Limit && key.size() > static_cast<std::size_t>(st.Limit))
        key.resize(static_cast<std::size_t>(st.Limit));
    return st;
}

void SwapModeChoices(WizardSettings& s, int32_t& otherAuth, int32_t& otherEnc)
{
    // Calling this twice restores both sets of choices.
    std::swap(s.AuthType, otherAuth);
    std::swap(s.EncryptionType, otherEnc);
}

wchar* WepSlot(WizardSettings& s, int32_t index)
{
    // Shares the const overload's switch; the returned pointer points into the non-const `s`
    // passed in.
    return const_cast<wchar*>(WepSlot(std::as_const(s), index));
}

const wchar* WepSlot(const WizardSettings& s, int32_t index)
{
    switch (index) {
    case 0: return s.WEPKey1;
    case 1: return s.WEPKey2;
    case 2: return s.WEPKey3;
    case 3: return s.WEPKey4;
    default: return nullptr;
    }
}

std::u16string CurrentKey(const WizardSettings& s)
{
    if (s.EncryptionType == 0)
        return {};
    // Code 1, and any negative code, reads the WEP slot; an index with no slot gives an empty key.
    if (s.EncryptionType <= 1) {
        const wchar* slot = WepSlot(s, s.DefaultKeyIndex);
        return slot ? std::u16string(slot, WLen(slot, 64)) : std::u16string();
    }
    // Every code above 1 returns the pass key, bounded by its array size.
    return std::u16string(s.PassKey, WLen(s.PassKey, std::size(s.PassKey)));
}

bool WlanOnByNumber(const wchar* text)
{
    return WToInt(text ? std::u16string_view(text, WLen(text, kTextCap)) : std::u16string_view()) == 1;
}

bool WlanOnByFirstChar(const wchar* text)
{
    // Only the first character counts, so "10" is on here, though it reads as the number 10 for
    // WlanOnByNumber.
    return CapChar(text, 0) == u'1';
}

bool WlanOnNewer(const wchar* text)
{
    std::u16string lower;
    for (std::size_t i = 0, n = WLen(text, kTextCap); i < n; ++i) {
        wchar c = text[i];
        // Lowers ASCII letters only, so "ENABLED" and "Enabled" match; nothing is trimmed, so " 1"
        // does not.
        lower += (c >= u'A' && c <= u'Z') ? wchar(c - u'A' + u'a') : c;
    }
    return lower == u"enabled" || lower == u"1";
}

} // namespace orv
