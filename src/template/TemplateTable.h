#pragma once
// One template's field table with buffers of its own: template text in,
// variables set and read by name, a request payload out as bytes, a reply's
// status block in as bytes. Each camera session owns one, so no two
// conversations share a byte of it.
//
// The grammar of a template line is in TemplateFile.h; the conversions each
// field names are in Conversion.h.
#include <cstdint>
#include <span>
#include <string_view>

#include "template/TemplateField.h"

namespace orv {

class KeyAgreement;

// Bytes a status block starts with before its payload: Status, reserved,
// PayloadLength.
constexpr int kBlockHeaderBytes = 6;
// The longest payload an encode gives: what fits the work area after the
// block header.
constexpr int kMaxPayloadBytes = kWorkUnits - kBlockHeaderBytes;

class TemplateTable {
public:
    TemplateTable();
    TemplateTable(const TemplateTable&) = delete;
    TemplateTable& operator=(const TemplateTable&) = delete;

    // The key agreement the key fields use (the session's); without one they
    // go out as zeros and a camera's key is not read.
    void UseKeyAgreement(KeyAgreement* keys) { m_pKeys = keys; }

    // ---- the table (TemplateTable.cpp) ----
    // Every entry emptied, the count 0.
    void ClearFields();
    // Names and values emptied and every entry free; the other items stay.
    void ResetFieldTable();
    // Copies `entry` into the first free entry (nothing when none is free);
    // its conversion is resolved here. Does not count it.
    void InsertField(const TemplateField& entry);
    // What every template operation starts with: ResetFieldTable,
    // ClearFields, then the text parsed with CR LF line ends.
    void Load(std::u16string_view text);

    // Value of the variable `name` (a new entry when there is none): false
    // only when the table is full and the name new, then nothing is stored.
    bool SetVar(const wchar* name, const wchar* text);
    bool SetVarInt(const wchar* name, int32_t value);
    // The value of `name` into `out` (300 units), or "ERROR".
    void GetVar(const wchar* name, wchar* out) const;

    int FieldCount() const { return m_nFieldCount; }
    const TemplateField& Field(int index) const { return m_Fields[index]; }
    // Changes one entry's conversion (fuzzing keeps costly ones rare).
    void SetConversion(int index, Conversion conversion)
    {
        m_Fields[index].Convert = conversion;
        Touch(index);
    }

    // ---- parsing (TemplateParser.cpp) ----
    // Parses `text` (up to its first zero unit and at most kWorkUnits - 1
    // units), split at `lineEnd`, into the free entries; the count is the
    // run of used entries from the first. A malformed "=" line before the
    // last line empties the count (the abort rule).
    void ParseTemplate(std::u16string_view text, std::u16string_view lineEnd);

    // ---- encoding and decoding (Codec.cpp) ----
    // Each field in table order takes exactly its Length bytes; returns the
    // payload (at most kMaxPayloadBytes), which stays valid until the next
    // encode.
    std::span<const uint8_t> EncodeRequest();
    // The payload the last encode gave.
    std::span<const uint8_t> Payload() const { return {m_Payload, static_cast<std::size_t>(m_nPayloadLength)}; }
    // Decodes a reply of `type` (an opcode) from `block`: the status block
    // (header, then payload) or, for the discovery type 161, the discovery
    // payload itself. Bytes past the block read as zeros.
    void DecodeReply(int32_t type, std::span<const uint8_t> block);

private:
    void DecodeCapabilities(std::span<const uint8_t> block);

    // Marks entry `index` as possibly holding something (see m_nTouched).
    void Touch(int index) { m_nTouched = index + 1 > m_nTouched ? index + 1 : m_nTouched; }

    int32_t m_nFieldCount = 0;
    TemplateField m_Fields[kMaxFields];
    // Entries from here on are empty and free, exactly as ClearFields leaves
    // them: clearing and resetting stop here instead of rewriting all 200
    // entries (a third of a megabyte) for every template an operation loads.
    int m_nTouched = kMaxFields;
    uint8_t m_Payload[kMaxPayloadBytes] = {};
    int32_t m_nPayloadLength = 0;
    KeyAgreement* m_pKeys = nullptr;
};

} // namespace orv
