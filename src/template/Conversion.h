#pragma once
// The conversions a template field names in its last item: how its Value
// text becomes its Length bytes on the wire and back. A field's conversion is
// resolved from its name once, when the field enters the table.
#include "platform/core/WideText.h"

namespace orv {

enum class Conversion {
    None, // unknown or empty name: zeros out, nothing in
    Number,       // "TW2S", "TB2S"
    Chars,        // "TC2S"
    IpAddress,    // "TIP2S"
    BitString,    // "Tb2S0"
    Base64,       // "TS2BASE64"
    ZtEncode,     // "TS2ZTEncode"
    ZtDecode,     // "TS2ZTDecode"
    DhPublicKey,  // "TGDHPKey"
    DhSendSecret, // "TSDHSKey"
    DhPeerKey,    // "TGDHSKey"
};

// Conversion names are matched exactly (case-sensitive).
Conversion ConversionOf(const wchar* transform);

} // namespace orv
