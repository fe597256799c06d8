// Conversions between a field's Value text and its Length bytes on the wire.
// Each works on one field held in a zeroed scratch area of kScratchUnits
// bytes, so a field is always followed by a zero byte.
#pragma once
#include <cstdint>

#include "template/FieldTableLimits.h"

namespace orv {

class KeyAgreement;

constexpr int kBitStringMaxBytes = 37;
constexpr int kZtEncodeMaxBytes = 84;
constexpr int kZtDecodeMaxBytes = 100;

// Plain conversions (ConvertPlain.cpp). `len` is 0..kMaxFieldUnits.
void EncodeNumber(const TemplateField& f, int len, uint8_t* out);
void DecodeNumber(TemplateField& f, const uint8_t* in);
void EncodeChars(const TemplateField& f, int len, uint8_t* out);
void DecodeChars(TemplateField& f, int len, const uint8_t* in);
void EncodeIpAddress(const TemplateField& f, int len, uint8_t* out);
void DecodeIpAddress(TemplateField& f, int len, const uint8_t* in);
void EncodeBitString(const TemplateField& f, int len, uint8_t* out);
void DecodeBitString(TemplateField& f, int len, const uint8_t* in);
void EncodeBase64(const TemplateField& f, int len, uint8_t* out);
void DecodeBase64(TemplateField& f, const uint8_t* in);

// Scrambled and key-agreement conversions (ConvertKeys.cpp).
void EncodeZt(const TemplateField& f, int len, uint8_t* out);
void DecodeZt(TemplateField& f, int len, const uint8_t* in);
// Puts a public value of keyLength bytes into a field of len bytes.
void PlaceDhPublicKey(const uint8_t* key, int keyLength, int len, uint8_t* out);
// Without a key agreement (`keys` null) the key fields go out as zeros and a
// camera's key is not read.
void EncodeDhPublicKey(int len, uint8_t* out, KeyAgreement* keys);
void EncodeDhSecret(int len, uint8_t* out, KeyAgreement* keys);
void DecodeDhPeerKey(int len, const uint8_t* in, KeyAgreement* keys);

} // namespace orv
