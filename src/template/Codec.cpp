// EncodeRequest and DecodeReply: walk the field table in order, each field
// taking exactly its Length bytes on the wire whatever its conversion.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/core/LittleEndian.h"
#include "template/Conversions.h"
#include "template/TemplateTable.h"

namespace orv {
namespace {

bool Is(const wchar* transform, const char16_t* name)
{
    return WEqual(transform, name);
}

void EncodeField(const TemplateField& f, int len, uint8_t* out, KeyAgreement* keys)
{
    switch (f.Convert) {
    case Conversion::Number: EncodeNumber(f, len, out); break;
    case Conversion::Chars: EncodeChars(f, len, out); break;
    case Conversion::IpAddress: EncodeIpAddress(f, len, out); break;
    case Conversion::BitString: EncodeBitString(f, len, out); break;
    case Conversion::Base64: EncodeBase64(f, len, out); break;
    case Conversion::ZtEncode: EncodeZt(f, len, out); break;
    case Conversion::DhPublicKey: EncodeDhPublicKey(len, out, keys); break;
    case Conversion::DhSendSecret: EncodeDhSecret(len, out, keys); break;
    default: break; // sent as zeros
    }
}

void DecodeField(TemplateField& f, int len, const uint8_t* in, KeyAgreement* keys)
{
    switch (f.Convert) {
    case Conversion::Number: DecodeNumber(f, in); break;
    case Conversion::Chars: DecodeChars(f, len, in); break;
    case Conversion::IpAddress: DecodeIpAddress(f, len, in); break;
    case Conversion::BitString: DecodeBitString(f, len, in); break;
    case Conversion::Base64: DecodeBase64(f, in); break;
    case Conversion::ZtDecode: DecodeZt(f, len, in); break;
    case Conversion::DhPeerKey: DecodeDhPeerKey(len, in, keys); break;
    default: break; // Value kept
    }
}

bool IsTemplateReply(int32_t type)
{
    switch (type) {
    case 161: case 163: case 166: case 168: case 172: case 174: case 175: case 178: case 180:
        return true;
    default:
        return false;
    }
}

} // namespace

Conversion ConversionOf(const wchar* t)
{
    if (Is(t, u"TW2S") || Is(t, u"TB2S"))
        return Conversion::Number;
    if (Is(t, u"TC2S"))
        return Conversion::Chars;
    if (Is(t, u"TIP2S"))
        return Conversion::IpAddress;
    if (Is(t, u"Tb2S0"))
        return Conversion::BitString;
    if (Is(t, u"TS2BASE64"))
        return Conversion::Base64;
    if (Is(t, u"TS2ZTEncode"))
        return Conversion::ZtEncode;
    if (Is(t, u"TS2ZTDecode"))
        return Conversion::ZtDecode;
    if (Is(t, u"TGDHPKey"))
        return Conversion::DhPublicKey;
    if (Is(t, u"TSDHSKey"))
        return Conversion::DhSendSecret;
    if (Is(t, u"TGDHSKey"))
        return Conversion::DhPeerKey;
    return Conversion::None;
}

std::span<const uint8_t> TemplateTable::EncodeRequest()
{
    int p = 0;
    const int count = FieldCountInUse(m_nFieldCount);
    for (int i = 0; i < count; ++i) {
        const int len = FieldUnits(m_Fields[i].Length);
        uint8_t field[kScratchUnits] = {};
        EncodeField(m_Fields[i], len, field, m_pKeys);
        // A payload never runs past the work area: the field is cut there.
        const int room = kMaxPayloadBytes - p;
        const int kept = len < room ? len : room;
        std::memcpy(m_Payload + p, field, static_cast<std::size_t>(kept));
        p += kept;
    }
    m_nPayloadLength = p;
    // Nothing of an earlier, longer payload stays behind this one.
    std::memset(m_Payload + p, 0, sizeof m_Payload - static_cast<std::size_t>(p));
    return Payload();
}

namespace {

// The 16-bit number at `at`, the block read as if zeros followed it: a
// block that stops inside a code still gives that code's low byte.
unsigned NumberAt(std::span<const uint8_t> block, std::size_t at)
{
    uint8_t number[2] = {};
    if (at < block.size())
        std::memcpy(number, block.data() + at, std::min<std::size_t>(sizeof number, block.size() - at));
    return ReadLe16(number, 0).value_or(0);
}

} // namespace

void TemplateTable::DecodeCapabilities(std::span<const uint8_t> block)
{
    // The reply builds the table, no template involved.
    ResetFieldTable();
    int n = static_cast<int>(NumberAt(block, 4) / 2);
    if (n > kMaxFields)
        n = kMaxFields;
    for (int i = 0; i < n; ++i) {
        const std::size_t code = kBlockHeaderBytes + static_cast<std::size_t>(2) * static_cast<std::size_t>(i);
        char name[16];
        std::snprintf(name, sizeof name, "OPCode%02d", i + 1);
        TemplateField& f = m_Fields[i];
        Touch(i);
        WCopy(f.Name, U16(name));
        WCopy(f.Value, WFromInt(static_cast<int32_t>(NumberAt(block, code))));
        f.Kind = kParsed;
    }
    m_nFieldCount = n;
}

void TemplateTable::DecodeReply(int32_t type, std::span<const uint8_t> block)
{
    if (type == 165) {
        DecodeCapabilities(block);
        return;
    }
    if (!IsTemplateReply(type))
        return;
    // Fields are read from the work area the reply fills, never further.
    if (block.size() > static_cast<std::size_t>(kWorkUnits))
        block = block.first(kWorkUnits);
    std::size_t p = type == 161 ? 0 : kBlockHeaderBytes;
    const int count = FieldCountInUse(m_nFieldCount);
    for (int i = 0; i < count; ++i) {
        const int len = FieldUnits(m_Fields[i].Length);
        // Zeroed scratch: a short reply decodes from zeros, and the field is
        // always followed by a zero byte.
        uint8_t field[kScratchUnits] = {};
        if (p < block.size())
            std::memcpy(field, block.data() + p, std::min(static_cast<std::size_t>(len), block.size() - p));
        p += static_cast<std::size_t>(len);
        DecodeField(m_Fields[i], len, field, m_pKeys);
    }
}

} // namespace orv
