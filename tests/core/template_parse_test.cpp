// Template grammar, field table and template file reading.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "template/TemplateFile.h"
#include "template/TemplateTable.h"

using namespace orv;

namespace {

std::unique_ptr<TemplateTable> Parsed(const std::string& text)
{
    auto e = std::make_unique<TemplateTable>();
    e->Load(U16(text));
    return e;
}

std::string Var(const TemplateTable& e, const char* name)
{
    wchar out[300];
    e.GetVar(U16(name).c_str(), out);
    return Utf8(out);
}

struct Entry {
    std::string Name, Value, Extra1, Extra2, Extra3, Def, Transform;
    int Length, TextLength;
};

Entry Read(const TemplateField& f)
{
    return {Utf8(f.Name), Utf8(f.Value), Utf8(f.Extra1), Utf8(f.Extra2), Utf8(f.Extra3), Utf8(f.DefaultValue),
        Utf8(f.Transform), f.Length, f.TextLength};
}

void ExpectEntry(const TemplateField& f, const Entry& want)
{
    const Entry got = Read(f);
    EXPECT_EQ(got.Name, want.Name);
    EXPECT_EQ(got.Value, want.Value);
    EXPECT_EQ(got.Extra1, want.Extra1);
    EXPECT_EQ(got.Extra2, want.Extra2);
    EXPECT_EQ(got.Extra3, want.Extra3);
    EXPECT_EQ(got.Def, want.Def);
    EXPECT_EQ(got.Transform, want.Transform);
    EXPECT_EQ(got.Length, want.Length);
    EXPECT_EQ(got.TextLength, want.TextLength);
}

} // namespace

TEST(TemplateParse, SingleLineForms)
{
    struct Case {
        const char* Line;
        Entry Want;
    } cases[] = {
        {"a;4;x;y=z;0;5;TW2S", {"a", "5", "x", "y", "z", "5", "TW2S", 4, 0}},
        // Runs of ";" collapse, so a missing middle item shifts the rest left.
        {"a;4;x;y=;;;TW2S", {"a", "", "x", "y", "TW2S", "", "", 4, 0}},
        {"a;4;x;y", {"a", "", "x", "y", "", "", "", 4, 0}},
        {";;a;;4;x;y", {"a", "", "x", "y", "", "", "", 4, 0}},
        {"  Name ; 32 ;a;b= c ; 32 ; Cam ;TC2S  ", {"Name", "Cam", "a", "b", "c", "Cam", "TC2S", 32, 32}},
        {"CameraName;32;a;b=c;32;My Cam;TC2S", {"CameraName", "", "a", "b", "c", "", "TC2S", 32, 32}},
        {"a;-7x;x;y=z;+12;v;T", {"a", "v", "x", "y", "z", "v", "T", -7, 12}},
        {"a;4;x;y;extra;more=z;0;5;TW2S;ignored", {"a", "5", "x", "y", "z", "5", "TW2S", 4, 0}},
        {"a;4;x;y=", {"a", "", "x", "y", "", "", "", 4, 0}},
        {"a;4=z;0;5;TW2S", {"a", "5", "", "", "z", "5", "TW2S", 4, 0}}, // last line: kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        auto e = Parsed(c.Line);
        ASSERT_EQ(e->FieldCount(), 1);
        ExpectEntry(e->Field(0), c.Want);
        EXPECT_EQ(e->Field(0).Kind, kParsed);
    }
}

TEST(TemplateParse, LinesCommentsAndFinalLineEnd)
{
    const std::string body = "/ comment\r\n[Section]\r\n\r\nA;2;a;b=c;0;1;TW2S\r\nPad;2;a;b\r\nB;4;a;b=c;0;2;TW2S";
    auto plain = Parsed(body);
    auto ended = Parsed(body + "\r\n");
    for (auto* e : {plain.get(), ended.get()}) {
        ASSERT_EQ(e->FieldCount(), 3);
        EXPECT_EQ(Utf8(e->Field(0).Name), "A");
        EXPECT_EQ(Utf8(e->Field(1).Name), "Pad");
        EXPECT_EQ(Utf8(e->Field(2).Name), "B");
        EXPECT_EQ(e->Field(3).Kind, kFree);
    }
    // Lines end at CR LF only: a bare LF stays inside the line.
    auto lf = Parsed("A;2;a;b\nB;2;a;b");
    EXPECT_EQ(lf->FieldCount(), 1);
}

TEST(TemplateParse, AbortRuleEmptiesTableBeforeLastLine)
{
    const char* bad[] = {
        "A;2;a;b=c;0;1;TW2S\r\na;4=z;0;5;TW2S\r\nB;2;a;b=c;0;1;TW2S",
        "a;4;x=z;0;5;TW2S\r\nB;2;a;b",
        "a;4;x;y y=z;0;5;TW2S\r\nB;2;a;b",
        "a;4=z;0;5;TW2S\r\n\r\n", // an empty line still follows it
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        auto e = Parsed(text);
        EXPECT_EQ(e->FieldCount(), 0);
        EXPECT_EQ(Var(*e, "A"), "ERROR");
        // Encoding an aborted table sends an empty payload.
        (void)e->EncodeRequest();
        EXPECT_EQ(static_cast<int>(e->Payload().size()), 0);
    }
    // Followed only by the final CR LF, the line is the last line and gives
    // its entry, exactly as without that CR LF.
    for (const char* text : {"a;4=z;0;5;TW2S\r\n", "a;4=z;0;5;TW2S", "A;2;a;b=c;0;1;TW2S\r\na;4=z;0;5;TW2S\r\n"}) {
        SCOPED_TRACE(text);
        auto last = Parsed(text);
        ASSERT_GE(last->FieldCount(), 1);
        const TemplateField& f = last->Field(last->FieldCount() - 1);
        EXPECT_EQ(Utf8(f.Name), "a");
        EXPECT_EQ(f.Length, 4);
        EXPECT_EQ(Utf8(f.Extra1), "");
        EXPECT_EQ(Var(*last, "a"), "5");
    }
    // Lines without "=" never abort; a bad item is just not stored.
    auto e = Parsed("a;4 4;x;y\r\nB;2;a;b");
    ASSERT_EQ(e->FieldCount(), 2);
    EXPECT_EQ(e->Field(0).Length, 0);
}

TEST(TemplateParse, TextEndsAtItsFirstZeroAndAtTheWorkArea)
{
    // The table parses no further than a zero unit, and no more than the
    // 9999 units of the work area template text has always been read into.
    std::u16string text = u"A;2;a;b=c;0;1;TW2S\r\n";
    text.push_back(0);
    text += u"B;2;a;b=c;0;2;TW2S";
    TemplateTable zero;
    zero.Load(text);
    EXPECT_EQ(zero.FieldCount(), 1);

    // A comment, CR LF, and 11 characters of the field line fill the area:
    // ";7;TW2S" falls past it.
    std::u16string longText(kWorkUnits - 1 - 2 - 11, u'/');
    longText += u"\r\nA;2;a;b=c;0;7;TW2S";
    TemplateTable cut;
    cut.Load(longText);
    ASSERT_EQ(cut.FieldCount(), 1);
    EXPECT_EQ(Var(cut, "A"), ""); // the line lost its value items
}

TEST(TemplateParse, TableHoldsAtMost200Fields)
{
    std::string text;
    for (int i = 0; i < 205; ++i)
        text += "F" + std::to_string(i) + ";1;a;b=c;0;" + std::to_string(i) + ";TW2S\r\n";
    auto e = Parsed(text);
    EXPECT_EQ(e->FieldCount(), 200);
    EXPECT_EQ(Var(*e, "F199"), "199");
    EXPECT_EQ(Var(*e, "F200"), "ERROR");
}

TEST(TemplateParse, EachLoadStartsFromAnEmptyTable)
{
    // Whatever the templates before it filled (all 200 entries, a capability
    // list, new variables), a later one sees none of it.
    TemplateTable t;
    std::string big;
    for (int i = 0; i < 200; ++i)
        big += "F" + std::to_string(i) + ";1;a;b=c;0;" + std::to_string(i) + ";TW2S\r\n";
    t.Load(U16(big));
    ASSERT_EQ(t.FieldCount(), 200);
    t.Load(u"A;2;a;b=c;0;7;TW2S");
    t.SetVar(u"New", u"1");
    ASSERT_EQ(t.FieldCount(), 2);
    EXPECT_EQ(Var(t, "F150"), "ERROR");
    EXPECT_EQ(t.Field(150).Kind, kFree);
    EXPECT_EQ(t.Field(150).Length, 0);
    EXPECT_EQ(Utf8(t.Field(150).Transform), "");
    t.Load(u"B;1;a;b=c;0;3;TW2S");
    EXPECT_EQ(t.FieldCount(), 1);
    EXPECT_EQ(Var(t, "New"), "ERROR");
    EXPECT_EQ(t.Field(1).Kind, kFree);
    EXPECT_EQ(t.EncodeRequest().size(), 1u);
}

TEST(TemplateParse, EachSideIsCutAt255Characters)
{
    const std::string longName(300, 'n');
    auto e = Parsed(longName + ";4;a;b=c;0;v;TW2S");
    ASSERT_EQ(e->FieldCount(), 1);
    EXPECT_EQ(Utf8(e->Field(0).Name), std::string(255, 'n'));
    EXPECT_EQ(e->Field(0).Length, 0); // the length item fell beyond the cut
    // Stored strings are cut to their buffers.
    auto d = Parsed("a;4;" + std::string(40, 'x') + ";b=c;0;" + std::string(200, 'v') + ";TW2S");
    EXPECT_EQ(Utf8(d->Field(0).Extra1), std::string(31, 'x'));
    EXPECT_EQ(Utf8(d->Field(0).DefaultValue), std::string(127, 'v'));
    EXPECT_EQ(Utf8(d->Field(0).Value), std::string(200, 'v'));
}

TEST(FieldTable, SetVarAndGetVar)
{
    auto e = Parsed("A;2;a;b=c;0;1;TW2S\r\nA;2;a;b=c;0;2;TW2S\r\nB;2;a;b=c;0;3;TW2S");
    EXPECT_TRUE(e->SetVar(u"A", u"42"));
    EXPECT_EQ(Utf8(e->Field(0).Value), "42");
    EXPECT_EQ(e->Field(0).Kind, kAssigned);
    EXPECT_EQ(Utf8(e->Field(1).Value), "2"); // only the first of two
    EXPECT_EQ(e->Field(1).Kind, kParsed);

    EXPECT_TRUE(e->SetVarInt(u"New", -12));
    ASSERT_EQ(e->FieldCount(), 4);
    EXPECT_EQ(Var(*e, "New"), "-12");
    EXPECT_EQ(e->Field(3).Length, 0);

    EXPECT_EQ(Var(*e, "a"), "ERROR"); // case-sensitive
    EXPECT_EQ(Var(*e, "Missing"), "ERROR");
    wchar out[300];
    e->GetVar(nullptr, out);
    EXPECT_EQ(Utf8(out), "ERROR");
    EXPECT_FALSE(e->SetVar(nullptr, u"x"));

    // A value is cut to 299 characters and the old one fully replaced.
    e->SetVar(u"B", U16(std::string(400, 'z')).c_str());
    EXPECT_EQ(Var(*e, "B"), std::string(299, 'z'));
    e->SetVar(u"B", u"s");
    EXPECT_EQ(Var(*e, "B"), "s");
}

TEST(FieldTable, NewVariableNeverTakesWireRoom)
{
    // After an aborted parse entry 0 still holds a 4-byte field; a new
    // variable written there must not inherit it.
    auto e = Parsed("a;4;x;y=z;0;5;TW2S\r\nb;4=z\r\nc;1;x;y");
    ASSERT_EQ(e->FieldCount(), 0);
    EXPECT_TRUE(e->SetVar(u"Mode", u"3"));
    (void)e->EncodeRequest();
    EXPECT_EQ(static_cast<int>(e->Payload().size()), 0);
}

TEST(FieldTable, FullTableStoresNothing)
{
    auto e = std::make_unique<TemplateTable>();
    e->ClearFields();
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(e->SetVarInt(U16("V" + std::to_string(i)).c_str(), i));
    EXPECT_FALSE(e->SetVar(u"Extra", u"1"));
    EXPECT_EQ(e->FieldCount(), 200);
    EXPECT_EQ(Var(*e, "Extra"), "ERROR");
    EXPECT_TRUE(e->SetVar(u"V7", u"x")); // existing names still change
    EXPECT_EQ(Var(*e, "V7"), "x");
}

TEST(FieldTable, ClearAndResetAndInsert)
{
    auto e = Parsed("A;2;a;b=c;0;1;TW2S");
    e->ResetFieldTable();
    EXPECT_EQ(e->FieldCount(), 0);
    EXPECT_EQ(e->Field(0).Kind, kFree);
    EXPECT_EQ(e->Field(0).Length, 2); // reset leaves the other fields
    EXPECT_EQ(Utf8(e->Field(0).Transform), "TW2S");
    e->ClearFields();
    EXPECT_EQ(e->Field(0).Length, 0);
    EXPECT_EQ(Utf8(e->Field(0).Transform), "");

    TemplateField f {};
    f.Kind = kParsed;
    for (auto& c : f.Name)
        c = u'x'; // unterminated: the table terminates it
    for (int i = 0; i < 201; ++i)
        e->InsertField(f);
    EXPECT_EQ(WLen(e->Field(199).Name, 300), 299u);
    EXPECT_EQ(e->FieldCount(), 0); // InsertField never counts
}

TEST(TemplateFile, FolderAndReading)
{
    EXPECT_EQ(TemplateFolderOf("/opt/orvanta"), "/opt/orvanta/tOrvanta/");
    EXPECT_EQ(TemplateFolderOf("/opt/orvanta/"), "/opt/orvanta/tOrvanta/");
    EXPECT_NE(TemplateFolder().find("/tOrvanta/"), std::string::npos);

    const auto dir = std::filesystem::temp_directory_path() / ("orvanta_tpl_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string folder = dir.string() + "/";
    {
        std::ofstream(dir / "Small_temp", std::ios::binary) << "/ test\r\nA;2;a;b=c;0;258;TW2S\r\n";
        std::string big(12000, 'x');
        std::ofstream(dir / "Big_temp", std::ios::binary) << big;
    }
    static char text[kTemplateTextBytes];
    auto e = std::make_unique<TemplateTable>();
    EXPECT_FALSE(LoadTemplateInto(*e, folder, "Missing_temp", text));
    EXPECT_EQ(ReadTemplateFile(folder, "", text), 1); // the folder itself
    EXPECT_TRUE(LoadTemplateInto(*e, folder, "Small_temp", text));
    ASSERT_EQ(e->FieldCount(), 1);
    EXPECT_EQ(Var(*e, "A"), "258");

    EXPECT_EQ(ReadTemplateFile(folder, "Big_temp", text), 0);
    EXPECT_EQ(std::string(text).size(), kTemplateKeptBytes);
    EXPECT_EQ(text[kTemplateKeptBytes], 0);
    std::filesystem::remove_all(dir);
}
