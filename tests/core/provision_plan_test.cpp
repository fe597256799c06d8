// The provisioning plan reader: RFC 4180 quoting, the header's columns in
// any order, and every row checked with the wizard's own field checks, a
// refused row keeping its line number and reason.
#include <gtest/gtest.h>

#include "cli/ProvisionCsv.h"
#include "cli/ProvisionPlan.h"
#include "platform/core/WideText.h"

using namespace orvcli;

namespace {

TEST(ProvisionCsv, QuotingLineBreaksAndLineNumbers)
{
    // The second argument caps how many records are read. The quoted cell turns its doubled quotes
    // into single ones and keeps its CRLF. The blank fourth line yields no record, and the
    // trailing comma gives an empty last cell.
    const auto recs = ReadCsvRecords("a,b\r\n\"x, \"\"y\"\"\",\"two\r\nlines\"\r\n\r\nlast,\n", 100);
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[1].Line, 2);
    EXPECT_EQ(recs[1].Cells, (std::vector<std::string>{"x, \"y\"", "two\r\nlines"}));
    EXPECT_EQ(recs[2].Line, 5); // the quoted line break and the empty line both count
    EXPECT_EQ(recs[2].Cells, (std::vector<std::string>{"last", ""}));
}

TEST(ProvisionCsv, BrokenRecordsKeepTheirLineAndReadingGoesOn)
{
    const struct {
        const char* Text;
        const char* Error;
    } cases[] = {
        {"a\"b,c\nok,1\n", "a quote inside a cell that does not start with one"},
        {"\"a\"b,c\nok,1\n", "text follows a closing quote"},
        {"\"open,c\nok,1\n", "a quoted cell is not closed"},
    };
    for (const auto& c : cases) {
        const auto recs = ReadCsvRecords(c.Text, 100);
        ASSERT_FALSE(recs.empty()) << c.Text;
        EXPECT_EQ(recs[0].Error, c.Error) << c.Text;
        EXPECT_EQ(recs[0].Line, 1);
        // An unclosed quote swallows the rest of the file; the others end at the line.
        if (std::string(c.Error) != "a quoted cell is not closed") {
            ASSERT_EQ(recs.size(), 2u) << c.Text;
            EXPECT_EQ(recs[1].Line, 2);
            EXPECT_TRUE(recs[1].Error.empty());
        }
    }
    // A cell one byte over kCsvMaxCellBytes is reported as an error on its record.
    const std::string longCell(kCsvMaxCellBytes + 1, 'x');
    EXPECT_FALSE(ReadCsvRecords(longCell + "\n", 10)[0].Error.empty());
    // With a cap of 2, four one-cell lines give only two records.
    EXPECT_EQ(ReadCsvRecords("1\n2\n3\n4\n", 2).size(), 2u);
}

TEST(ProvisionPlan, ColumnsInAnyOrderAndEmptyCellsKeep)
{
    // The header starts with a byte-order mark and has padded, mixed-case names in its own order.
    // MACs written with dashes or as bare hex both come out lower-case with colons.
    const Plan plan = ReadPlan("\xEF\xBB\xBFName , MAC,ip,mask,dhcp\r\n"
                               "Lobby,00-1A-2B-3C-4D-5E,192.168.001.010, 255.255.255.0 ,\r\n"
                               ",001a2b3c4d5f,,,1\r\n");
    ASSERT_TRUE(plan.Error.empty()) << plan.Error;
    ASSERT_EQ(plan.Rows.size(), 2u);
    const PlanRow& a = plan.Rows[0];
    EXPECT_TRUE(a.Ok()) << a.Error;
    EXPECT_EQ(a.Line, 2);
    EXPECT_EQ(a.Mac, "00:1a:2b:3c:4d:5e");
    EXPECT_EQ(a.Name, u"Lobby");
    EXPECT_EQ(a.Ip, u"192.168.1.10"); // normalised as the network page stores it
    EXPECT_EQ(a.Mask, u"255.255.255.0");
    // An empty cell leaves that setting unplanned, so the dhcp here and the gateway with no column
    // are both absent.
    EXPECT_FALSE(a.Dhcp.has_value());
    EXPECT_FALSE(a.Gateway.has_value());
    // An IP without dhcp counts as a fixed address, while row b's dhcp 1 makes it not fixed.
    EXPECT_TRUE(a.FixedAddress());
    EXPECT_FALSE(a.ChangesWireless());
    const PlanRow& b = plan.Rows[1];
    EXPECT_TRUE(b.Ok()) << b.Error;
    EXPECT_EQ(b.Mac, "00:1a:2b:3c:4d:5f");
    EXPECT_FALSE(b.Name.has_value());
    EXPECT_EQ(b.Dhcp, 1);
    EXPECT_FALSE(b.FixedAddress());
}

TEST(ProvisionPlan, RowsTheWizardWouldRefuse)
{
    const struct {
        const char* Row; // cells for: mac,ip,mask,gateway,dhcp,essid,security,key,channel,name,web_port
        const char* Error;
    } cases[] = {
        {"zz,,,,,,,,,,", "mac zz: not a MAC address"},
        {"\"\",,,,,,,,,,", "mac: missing"}, // a quoted empty cell: not a blank row
        {"00:1a:2b:3c:4d,,,,,,,,,,", "mac 00:1a:2b:3c:4d: not a MAC address"},
        {"00:1a-2b:3c:4d:5e,,,,,,,,,,", "mac 00:1a-2b:3c:4d:5e: not a MAC address"},
        {"00:1a:2b:3c:4d:5e,1..2.3,,,,,,,,,", "ip 1..2.3: Please enter a valid IP address for the camera, for example 192.168.1.100."},
        {"00:1a:2b:3c:4d:5e,0.0.0.0,,,,,,,,,", "ip 0.0.0.0: Please enter a valid IP address for the camera, for example 192.168.1.100."},
        {"00:1a:2b:3c:4d:5e,,255.255.255.254,,,,,,,,", "mask 255.255.255.254: Please enter a valid subnet mask, for example 255.255.255.0."},
        {"00:1a:2b:3c:4d:5e,,255.0.255.0,,,,,,,,", "mask 255.0.255.0: Please enter a valid subnet mask, for example 255.255.255.0."},
        {"00:1a:2b:3c:4d:5e,192.168.1.10,255.255.255.0,192.168.1.255,,,,,,,",
            "gateway: The default gateway is not valid. It must be an address in the camera's own subnet, for example 192.168.1.1, or be left empty."},
        {"00:1a:2b:3c:4d:5e,,,,2,,,,,,", "dhcp 2: not a number from 0 to 1"},
        {"00:1a:2b:3c:4d:5e,192.168.1.10,,,1,,,,,,", "addresses are planned together with dhcp 1"},
        {"00:1a:2b:3c:4d:5e,,,,,caf\xC3\xA9,,,,,", "essid: Please enter the name of your wireless network (SSID). The name may contain English letters, digits and the usual symbols only."},
        {"00:1a:2b:3c:4d:5e,,,,,,wpa3,,,,", "security wpa3: not none, wep, wpa or wpa2"},
        {"00:1a:2b:3c:4d:5e,,,,,,wpa2,,,,", "security wpa2: needs a key"},
        {"00:1a:2b:3c:4d:5e,,,,,,,secret99,,,", "key: needs security wep, wpa or wpa2 in the same row"},
        {"00:1a:2b:3c:4d:5e,,,,,,wpa,short,,,", "key: The pass phrase must be 8 to 64 characters long."},
        {"00:1a:2b:3c:4d:5e,,,,,,wep,abcdef,,,", "key: The WEP key has the wrong length. Enter 5 or 13 characters, or 10 or 26 hexadecimal digits (0-9 and A-F)."},
        {"00:1a:2b:3c:4d:5e,,,,,,wep,abcdefghij,,,", "key: The hexadecimal WEP key is not valid. A 64-bit key needs exactly 10, a 128-bit key exactly 26 hexadecimal digits (0-9 and A-F)."},
        {"00:1a:2b:3c:4d:5e,,,,,,,,33,,", "channel 33: not a number from 1 to 32"},
        {"00:1a:2b:3c:4d:5e,,,,,,,,,Tab\there,", "name: only letters a camera can hold (Latin-1, no control characters)"},
        {"00:1a:2b:3c:4d:5e,,,,,,,,,\xE2\x82\xAC,", "name: only letters a camera can hold (Latin-1, no control characters)"},
        {"00:1a:2b:3c:4d:5e,,,,,,,,,,0", "web_port 0: not a number from 1 to 65535"},
        {"00:1a:2b:3c:4d:5e,,,,,,,", "has 8 cells, the header 11"},
        {"00:1a:2b:3c:4d:5e,\"1.2.3.4\"x,,,,,,,,,", "does not parse: text follows a closing quote"},
    };
    for (const auto& c : cases) {
        const Plan plan = ReadPlan(std::string("mac,ip,mask,gateway,dhcp,essid,security,key,channel,name,web_port\n") +
                                   c.Row + "\n");
        ASSERT_TRUE(plan.Error.empty()) << plan.Error;
        ASSERT_EQ(plan.Rows.size(), 1u) << c.Row;
        EXPECT_EQ(plan.Rows[0].Error, c.Error) << c.Row;
        EXPECT_EQ(plan.Rows[0].Line, 2);
    }
}

TEST(ProvisionPlan, GoodWirelessRowsAndLatin1Text)
{
    // The 64-character key is the longest pass phrase allowed. A WEP key of 26 hex digits and
    // upper-case WEP are accepted, and the UTF-8 name and password become UTF-16.
    const Plan plan = ReadPlan("mac,essid,security,key,name,new_password\n"
                               "02:00:00:00:00:01,office,wpa2," + std::string(64, 'a') + ",Caf\xC3\xA9,n\xC3\xBC\n"
                               "02:00:00:00:00:02,office,WEP,0123456789abcdef0123456789,,\n"
                               "02:00:00:00:00:03,,none,,,\n");
    ASSERT_EQ(plan.Rows.size(), 3u);
    for (const PlanRow& r : plan.Rows)
        EXPECT_TRUE(r.Ok()) << r.Line << ": " << r.Error;
    EXPECT_EQ(plan.Rows[0].Security, PlanSecurity::Wpa2);
    EXPECT_EQ(plan.Rows[0].Name, u"Caf\u00e9");
    EXPECT_EQ(plan.Rows[0].NewPassword, u"n\u00fc");
    EXPECT_EQ(plan.Rows[1].Security, PlanSecurity::Wep);
    // Security none with no key still counts as a wireless change.
    EXPECT_TRUE(plan.Rows[2].ChangesWireless());
}

TEST(ProvisionPlan, DuplicateCamerasAndHeaderFaults)
{
    const Plan plan = ReadPlan("mac\n02:00:00:00:00:01\n\n020000000001\n");
    ASSERT_EQ(plan.Rows.size(), 2u);
    EXPECT_TRUE(plan.Rows[0].Ok());
    EXPECT_EQ(plan.Rows[1].Error, "mac 02:00:00:00:00:01: already planned on line 2");
    EXPECT_EQ(plan.Rows[1].Line, 4);

    // Faults of the whole plan set the plan's Error instead of row errors. Column names compare
    // without regard to case, so ip and IP clash.
    const struct {
        const char* Text;
        const char* Error;
    } faults[] = {
        {"", "the plan is empty"},
        {"name,ip\nx,1.2.3.4\n", "line 1: the header has no 'mac' column"},
        {"mac,gatway\n", "line 1: unknown column 'gatway'"},
        {"mac,ip,IP\n", "line 1: column 'ip' appears twice"},
        {"\"mac\n", "line 1: a quoted cell is not closed"},
    };
    for (const auto& f : faults)
        EXPECT_EQ(ReadPlan(f.Text).Error, f.Error) << f.Text;
    // A text of kPlanMaxBytes + 1 line breaks, holding no rows at all, is still refused for its
    // size.
    EXPECT_FALSE(ReadPlan(std::string(kPlanMaxBytes + 1, '\n')).Error.empty());
}

// Plans as spreadsheets save them: the separator the header uses, text that
// is not UTF-8 read as Windows-1252, and the rows a spreadsheet leaves after
// clearing some (separators and spaces only) skipped, keeping line numbers.
TEST(ProvisionPlan, SpreadsheetSeparatorsEncodingsAndBlankRows)
{
    struct Row {
        int Line;
        const char* Name;   // UTF-8; "" when the row has no name
        const char* Error;  // "" for a good row
    };
    // The separator is taken from the header line. Text that is not valid UTF-8 is read as
    // Windows-1252 as a whole, so a single lone lead byte converts too.
    const struct {
        const char* What;
        std::string Text;
        char Separator;
        bool Windows1252;
        std::vector<Row> Rows;
    } cases[] = {
        {"semicolons", "mac;name;ip\r\n02:00:00:00:00:01;Lobby;198.18.1.60\r\n", ';', false, {{2, "Lobby", ""}}},
        {"tabs, a comma inside a cell", "mac\tname\n02:00:00:00:00:01\tYard, north\n", '\t', false,
            {{2, "Yard, north", ""}}},
        {"quoted semicolon cells", "\"mac\";\"name\"\n02:00:00:00:00:01;\"A;B\"\n", ';', false, {{2, "A;B", ""}}},
        {"commas win a tie", "mac,name;x\n02:00:00:00:00:01,\"N\"\n", ',', false, {}},
        {"one column", "mac\n02:00:00:00:00:01\n", ',', false, {{2, "", ""}}},
        {"byte-order mark and semicolons", "\xEF\xBB\xBFmac;name\n02:00:00:00:00:01;Hall\n", ';', false,
            {{2, "Hall", ""}}},
        {"Windows-1252 letters", "mac;name\r\n02:00:00:00:00:01;B\xFCro\r\n02:00:00:00:00:02;Caf\xE9\r\n", ';', true,
            {{2, "B\xC3\xBCro", ""}, {3, "Caf\xC3\xA9", ""}}},
        {"a lone lead byte is Windows-1252 too", "mac,name\n02:00:00:00:00:01,\xC3\n", ',', true,
            {{2, "\xC3\x83", ""}}},
        {"Windows-1252 euro sign is the euro, which no camera stores", "mac;name\n02:00:00:00:00:01;\x80\n", ';', true,
            {{2, "", "name: only letters a camera can hold (Latin-1, no control characters)"}}},
        {"UTF-8 stays UTF-8", "mac;name\n02:00:00:00:00:01;B\xC3\xBCro\n", ';', false, {{2, "B\xC3\xBCro", ""}}},
        {"blank rows skipped", "mac;name\r\n;\r\n02:00:00:00:00:01;A\r\n ; \r\n;;  \r\n\r\n02:00:00:00:00:02;B\r\n", ';',
            false, {{3, "A", ""}, {7, "B", ""}}},
        {"a quoted empty cell is no blank row", "mac,name\n,\"\"\n", ',', false, {{2, "", "mac: missing"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const Plan plan = ReadPlan(c.Text);
        EXPECT_EQ(plan.Separator, c.Separator);
        EXPECT_EQ(plan.Windows1252, c.Windows1252);
        // Only the tie case has no rows: its header splits on commas, leaving name;x as one
        // unknown column.
        if (c.Rows.empty()) {
            EXPECT_EQ(plan.Error, "line 1: unknown column 'name;x'");
            continue;
        }
        ASSERT_TRUE(plan.Error.empty()) << plan.Error;
        // Row counts must match exactly, so a blank row that was not skipped fails here.
        ASSERT_EQ(plan.Rows.size(), c.Rows.size());
        for (std::size_t i = 0; i < c.Rows.size(); ++i) {
            const PlanRow& row = plan.Rows[i];
            EXPECT_EQ(row.Line, c.Rows[i].Line);
            EXPECT_EQ(row.Error, c.Rows[i].Error);
            // An empty expected name skips the check. value_or(u"-") turns a missing name into a
            // value that cannot match a real one.
            if (*c.Rows[i].Name) {
                EXPECT_EQ(row.Name.value_or(u"-"), orv::U16(c.Rows[i].Name));
            }
        }
    }
    // The five bytes are given with an explicit length, and each becomes its own multi-byte UTF-8
    // sequence, including bytes from the 0x80 to 0x9F range.
    EXPECT_EQ(Windows1252ToUtf8(std::string("\x80\x81\x9F\xA0\xFF", 5)), "\xE2\x82\xAC\xC2\x81\xC5\xB8\xC2\xA0\xC3\xBF");
}

} // namespace
