// Encoder and decoder: every conversion byte for byte, the capability list,
// and the buffer limits a template or a reply must never get past.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "template/Conversions.h"
#include "template/KeyAgreement.h"
#include "template/Scramblers.h"
#include "template/TemplateTable.h"

using namespace orv;
using Bytes = std::vector<uint8_t>;

namespace {

// A table with its key agreement, and a reply area to decode from.
struct Bench {
    Bench() { t.UseKeyAgreement(&keys); }
    KeyAgreement keys;
    TemplateTable t;
    Bytes block = Bytes(10000, 0);
    std::string trace;

    void Decode(int type) { t.DecodeReply(type, block); }
    void TraceHere()
    {
        keys.SetTraceSink([this](std::string_view line) { trace += std::string(line) + "\n"; });
    }
};

std::unique_ptr<Bench> Parsed(const std::string& text)
{
    auto e = std::make_unique<Bench>();
    e->t.Load(U16(text));
    return e;
}

Bytes Payload(const Bench& e)
{
    return Bytes(e.t.Payload().begin(), e.t.Payload().end());
}

Bytes Encode(const std::string& line, const char* value = nullptr)
{
    auto e = Parsed(line);
    if (value)
        e->t.SetVar(e->t.Field(0).Name, U16(value).c_str());
    (void)e->t.EncodeRequest();
    return Payload(*e);
}

// Places `payload` as a reply's status block (payload from byte 6, with its
// PayloadLength), or from byte `at`.
void PlaceReply(Bench& e, const Bytes& payload, int at = 6)
{
    std::fill(e.block.begin(), e.block.end(), 0);
    std::copy(payload.begin(), payload.end(), e.block.begin() + at);
    if (at != 6)
        return; // a discovery payload has no status block
    e.block[4] = static_cast<uint8_t>(payload.size() & 0xFF);
    e.block[5] = static_cast<uint8_t>(payload.size() >> 8);
}

std::string Var(const Bench& e, const char* name)
{
    wchar out[300];
    e.t.GetVar(U16(name).c_str(), out);
    return Utf8(out);
}

std::string Decode(const std::string& line, const Bytes& payload, const char* before = nullptr)
{
    auto e = Parsed(line);
    if (before)
        e->t.SetVar(e->t.Field(0).Name, U16(before).c_str());
    PlaceReply(*e, payload);
    e->Decode(168);
    return Utf8(e->t.Field(0).Value);
}

} // namespace

TEST(Codec, KnownAnswers)
{
    struct Case {
        const char* Line;
        const char* Value;
        Bytes Wire;
        const char* Decoded; // Value after decoding `wire`
    } cases[] = {
        {"v;2;a;b=c;0;0;TW2S", "258", {0x02, 0x01}, "258"},
        {"v;2;a;b=c;0;0;TB2S", "258", {0x02, 0x01}, "258"},
        {"v;4;a;b=c;0;0;TW2S", "-1", {0xFF, 0xFF, 0xFF, 0xFF}, "-1"},
        {"v;2;a;b=c;0;0;TW2S", "65535", {0xFF, 0xFF}, "65535"},
        {"v;6;a;b=c;0;0;TW2S", "x7", {0, 0, 0, 0, 0, 0}, "0"},
        {"v;4;a;b=c;0;0;TIP2S", "192.168.0.20", {0xC0, 0xA8, 0x00, 0x14}, "192.168.0.20"},
        {"v;4;a;b=c;0;0;TIP2S", "10.1", {0x0A, 0x01, 0x00, 0x00}, "10.1.0.0"},
        {"v;2;a;b=c;0;0;TIP2S", "1.258.3", {0x01, 0x02}, "1.2"},
        {"v;2;a;b=c;0;0;Tb2S0", "0000000100000011", {0x03, 0x01}, "0000000100000011"},
        {"v;2;a;b=c;0;0;Tb2S0", "1", {0x00, 0x80}, "1000000000000000"},
        {"v;5;a;b=c;5;0;TC2S", "abc", {'a', 'b', 'c', 0, 0}, "abc"},
        {"v;2;a;b=c;2;0;TC2S", "abc", {'a', 'b'}, "ab"},
        {"v;8;a;b=c;0;0;TS2BASE64", "abc", {'Y', 'W', 'J', 'j', 0, 0, 0, 0}, "abc"},
        {"v;3;a;b=c;0;0;TS2BASE64", "abc", {'Y', 'W', 'J'}, "ab"},
        {"v;4;a;b", "9", {0, 0, 0, 0}, "9"},
        {"v;3;a;b=c;0;0;Unknown", "9", {0, 0, 0}, "9"},
        {"v;2;a;b=c;0;0;tw2s", "9", {0, 0}, "9"}, // names are case-sensitive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Line) + " " + c.Value);
        EXPECT_EQ(Encode(c.Line, c.Value), c.Wire);
        EXPECT_EQ(Decode(c.Line, c.Wire, c.Value), c.Decoded);
    }
}

TEST(Codec, TextLengthCutsDecodedText)
{
    const Bytes abc = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    EXPECT_EQ(Decode("v;8;a;b=c;5;0;TC2S", abc), "abcde");
    EXPECT_EQ(Decode("v;8;a;b=c;0;0;TC2S", abc, "old"), "");
    EXPECT_EQ(Decode("v;8;a;b=c;8;0;TC2S", {'a', 'b', 0, 'd'}), "ab");
    // Past the field, Value keeps what it held.
    EXPECT_EQ(Decode("v;2;a;b=c;4;0;TC2S", {'X', 'Y'}, "abcdef"), "XYcd");
    // A TextLength past Value's 300 units is cut there.
    EXPECT_EQ(Decode("v;3;a;b=c;100000;0;TC2S", {'X', 'Y', 'Z'}, "abcdef"), "XYZdef");
    EXPECT_EQ(Decode("v;3;a;b=c;-5;0;TC2S", {'X', 'Y', 'Z'}, "abcdef"), "");
}

TEST(Codec, PayloadLayoutAndTypes)
{
    auto e = Parsed("A;2;a;b=c;0;258;TW2S\r\nPad;3;a;b\r\nB;1;a;b=c;0;7;TW2S");
    (void)e->t.EncodeRequest();
    EXPECT_EQ(Payload(*e), (Bytes {2, 1, 0, 0, 0, 7}));
    // A shorter payload after a longer one is only its own bytes.
    auto shorter = Parsed("A;2;a;b=c;0;258;TW2S\r\nPad;300;a;b");
    (void)shorter->t.EncodeRequest();
    EXPECT_EQ(shorter->t.Payload().size(), 2u + 259u);
    shorter->t.Load(u"A;1;a;b=c;0;9;TW2S");
    (void)shorter->t.EncodeRequest();
    EXPECT_EQ(Payload(*shorter), (Bytes {9}));

    // 161 decodes from unit 0, the other reply types from unit 6.
    PlaceReply(*e, {0x10, 0x00, 9, 9, 9, 0x20}, 0);
    e->Decode(161);
    EXPECT_EQ(Var(*e, "A"), "16");
    EXPECT_EQ(Var(*e, "B"), "32");
    for (int type : {163, 166, 168, 172, 174, 175, 178, 180}) {
        PlaceReply(*e, {0x03, 0x00, 9, 9, 9, 0x04});
        e->Decode(type);
        EXPECT_EQ(Var(*e, "A"), "3") << type;
        EXPECT_EQ(Var(*e, "B"), "4") << type;
    }
    PlaceReply(*e, {0x05, 0x00, 9, 9, 9, 0x06});
    for (int type : {0, 162, 164, 167, 179, -1})
        e->Decode(type);
    EXPECT_EQ(Var(*e, "A"), "3");
}

TEST(Codec, CapabilityList)
{
    auto e = Parsed("A;2;a;b=c;0;258;TW2S");
    PlaceReply(*e, {0xA3, 0x00, 0xA5, 0x00, 0xA8, 0x00, 0xFF});
    e->block[4] = 6;
    e->Decode(165);
    ASSERT_EQ(e->t.FieldCount(), 3);
    EXPECT_EQ(Var(*e, "OPCode01"), "163");
    EXPECT_EQ(Var(*e, "OPCode02"), "165");
    EXPECT_EQ(Var(*e, "OPCode03"), "168");
    EXPECT_EQ(Var(*e, "OPCode04"), "ERROR");
    EXPECT_EQ(Var(*e, "A"), "ERROR");

    // At most 200 codes, whatever PayloadLength claims.
    Bytes many(1000, 0);
    many[398] = 0xC1;
    PlaceReply(*e, many);
    e->Decode(165);
    EXPECT_EQ(e->t.FieldCount(), 200);
    EXPECT_EQ(Var(*e, "OPCode200"), "193");

    // A block that ends before the codes it claims reads zeros past its end.
    const uint8_t cut[] = {0, 0, 0, 0, 4, 0, 0xA3, 0x00, 0xA5};
    e->t.DecodeReply(165, cut);
    ASSERT_EQ(e->t.FieldCount(), 2);
    EXPECT_EQ(Var(*e, "OPCode02"), "165");
    e->t.DecodeReply(165, std::span<const uint8_t>(cut, 4)); // ends before its PayloadLength
    EXPECT_EQ(e->t.FieldCount(), 0);

    PlaceReply(*e, {});
    e->Decode(165);
    EXPECT_EQ(e->t.FieldCount(), 0);
}

TEST(Codec, ScrambledCredentials)
{
    // ZtScramble: 'A' in column 0 gives 42, a zero in column 1 gives 48.
    EXPECT_EQ(Encode("v;2;a;b=c;0;0;TS2ZTEncode", "A"), (Bytes {0x42, 0x48}));
    EXPECT_EQ(Decode("v;2;a;b=c;0;0;TS2ZTEncode", {0x42, 0x48}, "q"), "q"); // no decode rule
    EXPECT_EQ(Encode("v;2;a;b=c;0;0;TS2ZTDecode", "A"), (Bytes {0, 0}));     // no encode rule
    EXPECT_EQ(Decode("v;2;a;b=c;0;0;TS2ZTDecode", {0x41, 0x00}), "BH");
    EXPECT_EQ(Decode("v;1;a;b=c;0;0;TS2ZTDecode", {0x41}, "xyz"), "Byz");
}

TEST(Codec, FieldLimitsAreEnforced)
{
    // "Tb2S0" converts at most 37 bytes; the rest of a longer field is zero.
    const Bytes bits = Encode("v;40;a;b=c;0;0;Tb2S0", "1");
    ASSERT_EQ(bits.size(), 40u);
    EXPECT_EQ(bits[36], 0x80);
    EXPECT_EQ(bits[37] | bits[38] | bits[39], 0);
    EXPECT_EQ(Decode("v;40;a;b=c;0;0;Tb2S0", Bytes(40, 0xFF)).size(), 296u);

    // "TS2ZTEncode" scrambles at most 84 bytes.
    const Bytes zt = Encode("v;90;a;b=c;0;0;TS2ZTEncode", "");
    EXPECT_EQ(zt[81], 0x48); // column 1 of a zero byte
    EXPECT_EQ(zt[84] | zt[89], 0);
    // "TS2ZTDecode" writes at most 100 characters.
    EXPECT_EQ(Decode("v;150;a;b=c;0;0;TS2ZTDecode", Bytes(150, 'A')).size(), 100u);

    // "TIP2S" of 259 bytes: the text is cut to Value's 299 characters.
    EXPECT_EQ(Decode("v;259;a;b=c;0;0;TIP2S", Bytes(259, 255)).size(), 299u);

    // Length beyond 259 counts as 259, a negative one as 0.
    EXPECT_EQ(Encode("v;5000;a;b").size(), 259u);
    EXPECT_EQ(Encode("v;-4;a;b\r\nw;2;a;b=c;0;258;TW2S"), (Bytes {0x02, 0x01}));
}

TEST(Codec, PayloadStopsAtTheWorkBuffer)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "F" + std::to_string(i) + ";259;a;b=c;0;-1;TW2S\r\n";
    auto e = Parsed(text);
    ASSERT_EQ(e->t.FieldCount(), 200);
    (void)e->t.EncodeRequest();
    EXPECT_EQ(e->t.Payload().size(), static_cast<std::size_t>(10000 - 6));
    // The field cut at the end keeps the bytes that fit.
    EXPECT_EQ(e->t.Payload()[38 * 259], 0xFF);

    // Decoding reads no further than the 10000-byte work area, however long
    // the block.
    e->block.assign(20000, 0xFF);
    e->Decode(168);
    EXPECT_EQ(Var(*e, "F0"), "-1");
    EXPECT_EQ(Var(*e, "F38"), "-1");
    EXPECT_EQ(Var(*e, "F39"), "0"); // wholly past the buffer: decoded from zeros
}

TEST(Codec, KeyAgreementFields)
{
    auto e = Parsed("Pub;200;a;b=c;0;0;TGDHPKey\r\nKey;4;a;b=c;0;0;TSDHSKey");
    e->TraceHere();
    (void)e->t.EncodeRequest();
    EXPECT_NE(e->trace.find("GenerateDHPublicKey Success dhkey_len"), std::string::npos);
    const Bytes pub = Payload(*e);
    ASSERT_EQ(pub.size(), 204u);
    EXPECT_NE(std::count(pub.begin(), pub.begin() + 192, 0), 192); // a value, never all zero
    EXPECT_EQ(pub[199] | pub[198] | pub[197] | pub[196] | pub[195] | pub[194] | pub[193] | pub[192], 0);

    // The camera's value 1 (sent scrambled) gives the secret 01, with the
    // key pair the table's own key agreement holds.
    auto r = Parsed("Peer;192;a;b=c;0;keep;TGDHSKey\r\nKey;4;a;b=c;0;0;TSDHSKey");
    uint8_t ours[512];
    int ourLength = 0;
    r->keys.SetTraceSink(TraceNowhere);
    r->keys.GenerateDHPublicKey(ours, ourLength);
    ASSERT_GT(ourLength, 0);
    Bytes peer(192, 0);
    peer[191] = 1;
    ScrambleKey(peer.data(), 192);
    PlaceReply(*r, peer);
    r->TraceHere();
    r->Decode(180);
    EXPECT_EQ(r->trace, "GenerateDHSecreteKey Success\nGenerateDHSecreteKey EXIT\n");
    EXPECT_EQ(Var(*r, "Peer"), "keep");
    EXPECT_EQ(Bytes(r->keys.Secret(), r->keys.Secret() + 4), (Bytes {1, 0, 0, 0}));

    // Each "TSDHSKey" scrambles the secret again: two encodes differ.
    (void)r->t.EncodeRequest();
    const Bytes first = Payload(*r);
    Bytes want = {1, 0, 0, 0};
    ScrambleKey(want.data(), 4);
    EXPECT_EQ(Bytes(first.end() - 4, first.end()), want);
    (void)r->t.EncodeRequest();
    EXPECT_NE(Payload(*r), first);

    // Without a key pair the secret stays as it was.
    const Bytes before(r->keys.Secret(), r->keys.Secret() + 256);
    r->Decode(180);
    EXPECT_EQ(Bytes(r->keys.Secret(), r->keys.Secret() + 256), before);

    // "TSDHSKey" longer than the 256-byte secret carries 256 bytes, then zeros.
    auto big = Parsed("Key;259;a;b=c;0;0;TSDHSKey");
    for (int k = 0; k < 256; ++k)
        big->keys.Secret()[k] = 0x11;
    (void)big->t.EncodeRequest();
    const Bytes sent = Payload(*big);
    ASSERT_EQ(sent.size(), 259u);
    EXPECT_EQ(sent[256] | sent[257] | sent[258], 0);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 256), Bytes(big->keys.Secret(), big->keys.Secret() + 256));

    // A table without a key agreement sends zeros for every key field and
    // reads no camera key.
    TemplateTable bare;
    bare.Load(u"Pub;200;a;b=c;0;0;TGDHPKey\r\nKey;4;a;b=c;0;0;TSDHSKey");
    const std::span<const uint8_t> zeros = bare.EncodeRequest();
    EXPECT_EQ(std::count(zeros.begin(), zeros.end(), 0), 204);
}

// A public value shorter than the prime is placed so that the 192 bytes read
// as the same big-endian number; in a field shorter than that it is cut.
TEST(Codec, ShortPublicValueKeepsItsNumber)
{
    Bytes key(191, 0x5A);
    key[0] = 0x80;
    Bytes field(200, 0xEE);
    std::fill(field.begin(), field.end(), 0);
    PlaceDhPublicKey(key.data(), 191, 200, field.data());
    EXPECT_EQ(field[0], 0);
    EXPECT_EQ(field[1], 0x80);
    EXPECT_EQ(field[191], 0x5A);
    EXPECT_EQ(field[192], 0);

    Bytes full(192, 0x33);
    Bytes wide(200, 0);
    PlaceDhPublicKey(full.data(), 192, 200, wide.data());
    EXPECT_EQ(Bytes(wide.begin(), wide.begin() + 192), full);

    Bytes narrow(8, 0);
    PlaceDhPublicKey(key.data(), 191, 8, narrow.data());
    EXPECT_EQ(narrow, Bytes(key.begin(), key.begin() + 8));
}
