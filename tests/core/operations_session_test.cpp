// The pages' camera conversations against the camera simulator on loopback,
// with the installed template set: what the camera ends up holding is read
// back from its state file.
#include <gtest/gtest.h>

#include <filesystem>

#include "operations_fixture.h"
#include "session/CameraSession.h"
#include "support/ResultPrint.h"

using namespace orv;
using opstest::LoopbackSim;

namespace {

// Base simulator description; tests append ",key=value" items to it, and its id and pwd are the
// credentials the logins use.
const char* kCam = "mac=02:00:00:00:00:01,id=admin,pwd=secret";

// Network-page values that ApplySettings must carry into the camera. The apply test reads each one
// back under its state-file key, such as "name", "ip" and "webport".
void FillNetwork(WizardSettings& s)
{
    WCopy(s.CameraName, u"Garden");
    WCopy(s.CameraIP, u"192.168.7.9");
    WCopy(s.SubnetMask, u"255.255.0.0");
    WCopy(s.Gateway, u"192.168.7.1");
    WCopy(s.PrimaryDNS, u"9.9.9.9");
    WCopy(s.SecondaryDNS, u"1.1.1.1");
    s.WebPort = 8080;
    s.Reserved = 77;
    s.DNSSpec = 3;
    s.DhcpEnabled = 0;
    WCopy(s.AdminID, u"admin");
    WCopy(s.AdminPwd, u"secret");
}

// Each test talks to a LoopbackSim through a CameraSession built over the fixture's settings.
// Tests change settings after Start and expect the session to act on those changes.
struct Session : ::testing::Test {
    CCamEngine engine;
    WizardSettings settings;
    std::vector<int> waits;
    std::unique_ptr<CameraSession> session;

    // Every call replaces the session, so a second Start in a test gives a new session against the
    // same simulator. m_Sleep is swapped for a recorder, so camera-requested waits land in waits
    // instead of pausing the test. Only MAC, the two addresses and AdapterIndex are reset here;
    // other settings carry over unless a test clears them.
    void Start(LoopbackSim& sim, std::string folder = std::string(ORVANTA_BIN_DIR) + "/tOrvanta/")
    {
        ASSERT_TRUE(sim.Ready);
        opstest::AimAtLoopback(engine, sim.Port, 1);
        session = std::make_unique<CameraSession>(engine, settings, folder);
        session->m_Sleep = [this](int ms) { waits.push_back(ms); };
        WCopy(settings.MacText, u"02.00.00.00.00.01");
        settings.Mac = {2, 0, 0, 0, 0, 1};
        WCopy(settings.CameraIP, u"192.168.0.20");
        WCopy(settings.ListedIP, u"192.168.0.20");
        settings.AdapterIndex = -1;
    }
};

// Writes a 64-character hexadecimal key through StepSetWLan, then clears the settings and logs in
// on a fresh session. The values checked afterwards must therefore come from the simulator's
// stored state rather than from memory.
TEST_F(Session, LoginReadsCapabilitiesAndWirelessSettings)
{
    LoopbackSim sim({std::string(kCam) + ",essid=office,channel=11"});
    Start(sim);
    // A 64-digit hexadecimal WPA key goes in and comes back whole.
    const std::string hexKey(64, 'f');
    FillNetwork(settings);
    WCopy(settings.PassKey, U16(hexKey));
    WCopy(settings.ESSID, u"office");
    settings.Channel = 11;
    ASSERT_EQ(session->StepSetWLan().Result, PageResult::Accepted);
    settings = WizardSettings{};
    Start(sim);
    settings.WlanEnabled = 1;
    EXPECT_EQ(session->CheckLogin(u"admin", u"secret").Result, PageResult::Accepted);
    EXPECT_EQ(Utf8(settings.PassKey), hexKey);
    EXPECT_EQ(Utf8(settings.AdminID), "admin");
    // Capability entries from the default simulator; index 8 being 0 shows the list stops before
    // it.
    EXPECT_EQ(settings.Capabilities[0], 0xA2);
    EXPECT_EQ(settings.Capabilities[7], 0xB2);
    EXPECT_EQ(settings.Capabilities[8], 0);
    EXPECT_EQ(Utf8(settings.ESSID), "office");
    EXPECT_EQ(settings.Channel, 11);
    // Both halves of the "00000000" encryption/mode bit field.
    EXPECT_EQ(settings.EncryptionType, 0);
    EXPECT_EQ(settings.WirelessMode, 0);
    // Offered by default: channels 1-11 and every choice the pages know.
    EXPECT_EQ(Utf8(settings.ChannelRange), "00000000000000000000011111111111");
    EXPECT_EQ(Utf8(settings.WireModeText), "00000011");
    EXPECT_EQ(Utf8(settings.EncryptionText), "00011111");
    EXPECT_EQ(Utf8(settings.AuthenticationText), "00111111");
    EXPECT_EQ(Utf8(settings.WEPKeyLenText), "00000011");
    EXPECT_EQ(Utf8(settings.WEPKeyFormatText), "00000011");
    EXPECT_EQ(Utf8(settings.WEPdefaultKeyText), "00001111");
    EXPECT_EQ(Utf8(settings.TXRateText), "00000001");
}

// What the camera says it offers reaches the pages bit for bit: the last
// character of each text is the first choice (channel 1, slot 0).
TEST_F(Session, OffersArriveAsTheCameraReportsThem)
{
    using W = WizardSettings;
    // Field is a pointer to a 64-character settings member, read through settings.*r.Field so one
    // loop can check every offer text.
    struct Row {
        const char* Item;  // camera description item
        wchar (W::*Field)[64];
        const char* Text;  // what the pages get
        const char* State; // what the camera's state file says it offers
    } rows[] = {
        {"channels=1:2", &W::ChannelRange, "00000000000000000000000000000011", "1:2"},
        {"channels=32", &W::ChannelRange, "10000000000000000000000000000000", "32"},
        {"channels=1-4:9-13", &W::ChannelRange, "00000000000000000001111100001111", "1:2:3:4:9:10:11:12:13"},
        {"channels=none", &W::ChannelRange, "00000000000000000000000000000000", "none"},
        {"wiremodes=1", &W::WireModeText, "00000001", "0x01"},
        {"encryptions=0x03", &W::EncryptionText, "00000011", "0x03"},
        {"auths=0x24", &W::AuthenticationText, "00100100", "0x24"},
        {"keylens=2", &W::WEPKeyLenText, "00000010", "0x02"},
        {"keyformats=0", &W::WEPKeyFormatText, "00000000", "0x00"},
        {"defkeys=0x81", &W::WEPdefaultKeyText, "10000001", "0x81"},
        {"txrates=255", &W::TXRateText, "11111111", "0xff"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Item);
        LoopbackSim sim({std::string(kCam) + "," + r.Item});
        settings = WizardSettings{};
        Start(sim);
        settings.WlanEnabled = 1;
        ASSERT_EQ(session->CheckLogin(u"admin", u"secret").Result, PageResult::Accepted);
        EXPECT_EQ(Utf8(settings.*r.Field), r.Text);
        const std::string item = r.Item;
        // The state key is the item's name before '=', so "channels=32" is read back under
        // "channels".
        EXPECT_EQ(sim.State()[item.substr(0, item.find('='))], r.State);
    }
}

// A simulated camera with an offer that no mask can hold does not start.
TEST(SimOffers, BadOffersAreRefused)
{
    for (const char* item : {"channels=0", "channels=33", "channels=5-3", "channels=1-", "channels=",
                             "encryptions=256", "auths=-1", "defkeys=x"}) {
        SCOPED_TRACE(item);
        LoopbackSim sim({std::string(kCam) + "," + item});
        EXPECT_FALSE(sim.Ready);
    }
}

TEST_F(Session, LoginRefusals)
{
    // An outcome pairs a PageResult with a code. tstatus=5 with errcode=7 yields Refused with code
    // 7, while a foreign or silent camera yields Failed with 1500.
    struct Case {
        const char* Camera;
        const char16_t* Pwd;
        PageOutcome Outcome;
    } cases[] = {
        {kCam, u"wrong", {PageResult::Refused, 0}},                  // Status 2
        {"power=0", u"secret", {PageResult::Refused, 0}},            // Power is not 1
        {"tstatus=3", u"secret", {PageResult::RefusedOther, 0}},
        {"tstatus=5,errcode=7", u"secret", {PageResult::Refused, 7}}, // Verification: refused for any error
        {"othermac=1", u"secret", {PageResult::Failed, 1500}},       // another camera's 42 bytes
        {"silent=1", u"secret", {PageResult::Failed, 1500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Camera);
        LoopbackSim sim({std::string(kCam) + "," + c.Camera});
        Start(sim);
        EXPECT_EQ(session->CheckLogin(u"admin", c.Pwd), c.Outcome);
        // No case is accepted, so AdminID must stay empty across the whole loop.
        EXPECT_EQ(settings.AdminID[0], 0); // stored only once accepted
    }
}

// The single-line template has no Power field, and verification is refused without it. The
// "missing/" folder is never created, which yields TemplateMissing instead.
TEST_F(Session, VerificationTemplateWithoutPowerRefuses)
{
    LoopbackSim sim({kCam});
    const std::string dir = ::testing::TempDir() + "/orv-nopower/";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "Verification_temp") << "Other;4;r;n=v;0;0;TW2S\r\n";
    Start(sim, dir);
    EXPECT_EQ(session->RunVerification(u"admin", u"secret").Result, PageResult::Refused);
    Start(sim, dir + "missing/");
    EXPECT_EQ(session->RunVerification(u"admin", u"secret").Result, PageResult::TemplateMissing);
}

TEST_F(Session, EmptyCapabilityListSkipsTheWirelessReadBack)
{
    LoopbackSim sim({std::string(kCam) + ",caps=none"});
    Start(sim);
    settings.WlanEnabled = 1;
    // A stale entry at index 3. Reading a "caps=none" camera must zero it along with every other
    // entry.
    settings.Capabilities[3] = 168; // left from an earlier camera
    EXPECT_EQ(session->CheckLogin(u"admin", u"secret").Result, PageResult::Accepted);
    for (int32_t c : settings.Capabilities)
        EXPECT_EQ(c, 0);
    // Entries in the simulator's request log begin with the opcode and a colon, so finding no
    // "168:" means the stale value never led to a request.
    EXPECT_EQ(sim.State()["request"].find("168:"), std::string::npos);
}

// Applies every page at once, then checks each value in the simulator's state snapshot taken
// before the extra verifications.
TEST_F(Session, ApplyWritesEverySettingIntoTheCamera)
{
    LoopbackSim sim({kCam});
    Start(sim);
    FillNetwork(settings);
    WCopy(settings.Model, u"Q47-W");
    settings.ChangePwd = 1;
    WCopy(settings.NewPwd, u"n3w-pass");
    WCopy(settings.ESSID, u"home");
    WCopy(settings.PassKey, u"a long pass phrase");
    WCopy(settings.WEPKey2, u"0123456789");
    WCopy(settings.WirelessEnableText, u"1");
    settings.Channel = 11;
    // These pairs pack into one byte each, first value in the high nibble. EncryptionType 3 and
    // WirelessMode 1 give 0x31, KeyLength 2 and AuthType 4 give 0x24, and DefaultKeyIndex 1 and
    // KeyFormat 1 give 0x11.
    settings.EncryptionType = 3, settings.WirelessMode = 1;
    settings.KeyLength = 2, settings.AuthType = 4;
    settings.DefaultKeyIndex = 1, settings.KeyFormat = 1;
    // The bit text 00001011 is 8 + 2 + 1 = 11, the value expected under "txrate".
    WCopy(settings.TxRateBits, u"00001011");
    EXPECT_EQ(session->ApplySettings(true).Result, PageResult::Accepted);
    auto st = sim.State();
    EXPECT_EQ(Utf8(settings.AdminPwd), "n3w-pass");
    // The camera now takes the new password and refuses the old one.
    EXPECT_EQ(session->RunVerification(u"admin", u"n3w-pass").Result, PageResult::Accepted);
    EXPECT_EQ(session->RunVerification(u"admin", u"secret").Result, PageResult::Refused);
    EXPECT_EQ(st["name"], "Garden");
    EXPECT_EQ(st["ip"], "192.168.7.9");
    EXPECT_EQ(st["mask"], "255.255.0.0");
    EXPECT_EQ(st["gw"], "192.168.7.1");
    EXPECT_EQ(st["dns1"], "9.9.9.9");
    EXPECT_EQ(st["dns2"], "1.1.1.1");
    EXPECT_EQ(st["dhcp"], "0");
    EXPECT_EQ(st["webport"], "8080");
    EXPECT_EQ(st["reserved"], "77");
    EXPECT_EQ(st["dnsspec"], "3");
    EXPECT_EQ(st["essid"], "home");
    EXPECT_EQ(st["passkey"], "a long pass phrase");
    EXPECT_EQ(st["wepkey2"], "0123456789");
    EXPECT_EQ(st["wlan"], "1");
    EXPECT_EQ(st["channel"], "11");
    EXPECT_EQ(st["encmode"], std::to_string(0x31));
    EXPECT_EQ(st["keylenauth"], std::to_string(0x24));
    EXPECT_EQ(st["dkeyformat"], std::to_string(0x11));
    EXPECT_EQ(st["txrate"], "11");
    // Exactly one reset reached the camera, and since the simulator asked for no wait, m_Sleep was
    // never called.
    EXPECT_EQ(st["resets"], "1");
    EXPECT_TRUE(waits.empty());
}

TEST_F(Session, CameraAskedWaitsAreHonoured)
{
    // "wait=action:ms": actions 1 and 2 each produce one m_Sleep call with the milliseconds after
    // the colon, such as 3000 for "wait=2:3000".
    for (const char* wait : {"wait=2:3000", "wait=1:1200"}) {
        LoopbackSim sim({std::string(kCam) + "," + wait});
        Start(sim);
        FillNetwork(settings);
        waits.clear();
        EXPECT_EQ(session->ApplySettings(false).Result, PageResult::Accepted);
        EXPECT_EQ(waits, std::vector<int>{std::atoi(std::strchr(wait, ':') + 1)});
    }
    // Action 3 still yields Accepted but records no wait at all.
    LoopbackSim sim({std::string(kCam) + ",wait=3:3000"}); // unknown action: done
    Start(sim);
    FillNetwork(settings);
    waits.clear();
    EXPECT_EQ(session->ApplySettings(false).Result, PageResult::Accepted);
    EXPECT_TRUE(waits.empty());
}

TEST_F(Session, ApplyStopsAtTheFirstRefusal)
{
    struct Case {
        const char* Camera;
        PageOutcome Outcome;
    } cases[] = {{"tstatus=5,errcode=7", {PageResult::Failed, 7}}, {"tstatus=5", {PageResult::Failed, 0}},
        {"tstatus=2", {PageResult::Refused, 0}}, {"tstatus=3", {PageResult::RefusedOther, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Camera);
        LoopbackSim sim({std::string(kCam) + "," + c.Camera});
        Start(sim);
        FillNetwork(settings);
        EXPECT_EQ(session->ApplySettings(true), c.Outcome);
        // "Camera" is the simulator's starting name, so an unchanged name shows the apply stopped
        // before SetBasic.
        EXPECT_EQ(sim.State()["name"], "Camera"); // nothing applied
    }
}

TEST_F(Session, WpsPairingWithKeyAgreement)
{
    // The simulator answers status polls 3 times before pairing, and the state confirms the mode,
    // the PIN, the key-agreement secret and the pairing.
    LoopbackSim sim({std::string(kCam) + ",wpspolls=3"});
    Start(sim);
    WCopy(settings.AdminID, u"admin");
    WCopy(settings.AdminPwd, u"secret");
    WCopy(settings.WirelessEnableText, u"1");
    settings.WpsMode = 2;
    EXPECT_EQ(session->RunWpsPairing(u"admin", u"secret", "12345670", 1, 30).Result, PageResult::Accepted);
    auto st = sim.State();
    EXPECT_EQ(st["wps_mode"], "2");
    EXPECT_EQ(st["wps_pin"], "12345670");
    EXPECT_EQ(st["wps_secret_ok"], "1");
    EXPECT_EQ(st["wps_paired"], "1");
}

TEST_F(Session, WpsWithoutPushButtonAndWithWirelessOff)
{
    LoopbackSim sim({std::string(kCam) + ",wpspbc=0"});
    Start(sim);
    WCopy(settings.AdminID, u"admin");
    WCopy(settings.AdminPwd, u"secret");
    WCopy(settings.ESSID, u"keep");
    WCopy(settings.Model, u"Q47");
    // A camera without push-button support fails with kCodeNoPushButton. By then the wireless
    // interface has already been switched on, with the ESSID kept and one reset performed.
    EXPECT_EQ(session->RunWpsPairing(u"admin", u"secret", "12345670", 1, 30),
        (PageOutcome{PageResult::Failed, kCodeNoPushButton}));
    auto st = sim.State(); // the wireless interface was switched on first
    EXPECT_EQ(st["wlan"], "1");
    EXPECT_EQ(st["essid"], "keep");
    EXPECT_EQ(st["resets"], "1");
}

// The installed template set without `missing`: a folder a broken or partial
// installation leaves.
std::string TemplatesWithout(const std::string& missing)
{
    // The folder is emptied first, so a file copied by an earlier run cannot reappear. Each
    // missing name gets its own folder.
    const std::string dir = ::testing::TempDir() + "/orv-without-" + missing + "/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ORVANTA_BIN_DIR) + "/tOrvanta/")) {
        if (entry.path().filename() != missing)
            std::filesystem::copy_file(entry.path(), dir + entry.path().filename().string());
    }
    return dir;
}

// A pairing step whose template cannot be read ends the pairing and sends
// nothing: the table still holds the step before's fields, and SendWPS would
// otherwise go out with the PIN request's bytes.
TEST_F(Session, WpsStepWithoutItsTemplateSendsNothing)
{
    const struct {
        const char* File;
        uint16_t Opcode;
    } cases[] = {{"PollWPSInf_temp", kOpPollWPSInf}, {"SendWPS_temp", kOpSendWPS},
        {"PollWPSStatus_temp", kOpPollWPSStatus}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        LoopbackSim sim({kCam});
        // WirelessEnableText is set to "1" with WpsMode 2 so the pairing gets as far as InitWPS
        // before the missing step.
        Start(sim, TemplatesWithout(c.File));
        WCopy(settings.WirelessEnableText, u"1");
        settings.WpsMode = 2;
        EXPECT_EQ(session->RunWpsPairing(u"admin", u"secret", "12345670", 1, 30),
            (PageOutcome{PageResult::TemplateMissing, 0}));
        const auto st = sim.State();
        // A state without "wps_paired" counts as not paired.
        EXPECT_EQ(st.count("wps_paired") ? st.at("wps_paired") : "0", "0");
        // The leading space lets the first log entry match " opcode:" and stops one opcode from
        // matching inside a longer number.
        const std::string requests = " " + (st.count("request") ? st.at("request") : "");
        EXPECT_NE(requests.find(" " + std::to_string(kOpInitWPS) + ":"), std::string::npos);
        EXPECT_EQ(requests.find(" " + std::to_string(c.Opcode) + ":"), std::string::npos) << requests;
    }
}

TEST_F(Session, DiscoveryPayloadReadsBackThroughTheTemplate)
{
    LoopbackSim sim({std::string(kCam) + ",model=K81-X,name=Porch,ip=10.1.2.3,mask=255.255.255.0,gw=10.1.2.1,"
                                         "dns1=8.8.8.8,dns2=8.8.4.4,dhcp=1,port=8081,wifi=1,reserved=5,dnsspec=2"});
    Start(sim);
    // Ask the simulator for its discovery reply ourselves.
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(sim.Port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Hand-built discovery request using the header layout from the request tests: FD FD, opcode
    // 0xA1 low byte first, broadcast MAC, and the value 1 at bytes 18-19.
    uint8_t req[22] = {0xFD, 0xFD, 1, 0, 0xA1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    sendto(fd, req, sizeof req, 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    CamRecord rec{};
    pollfd p{fd, POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 3000), 1);
    // The reply must be exactly kDiscoveryReplySize bytes, read straight into a CamRecord that is
    // then added to the engine's list as entry 0.
    ASSERT_EQ(recv(fd, &rec, kDiscoveryReplySize, 0), static_cast<ssize_t>(kDiscoveryReplySize));
    close(fd);
    engine.AddRecords({&rec, 1});
    settings.Mac = {};
    EXPECT_EQ(session->PrepareSelected(0), PageResult::Accepted);
    EXPECT_EQ(settings.Mac, (MacBytes{2, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Utf8(settings.Model), "K81-X");
    EXPECT_EQ(Utf8(settings.CameraName), "Porch");
    EXPECT_EQ(Utf8(settings.CameraIP), "10.1.2.3");
    EXPECT_EQ(Utf8(settings.ListedIP), "10.1.2.3");
    EXPECT_EQ(Utf8(settings.SubnetMask), "255.255.255.0");
    EXPECT_EQ(Utf8(settings.Gateway), "10.1.2.1");
    EXPECT_EQ(Utf8(settings.PrimaryDNS), "8.8.8.8");
    EXPECT_EQ(Utf8(settings.SecondaryDNS), "8.8.4.4");
    EXPECT_EQ(settings.DhcpEnabled, 1);
    EXPECT_EQ(settings.WebPort, 8081);
    EXPECT_EQ(settings.Reserved, 5);
    EXPECT_EQ(settings.DNSSpec, 2);
    EXPECT_EQ(settings.WlanEnabled, 1);
    EXPECT_EQ(Utf8(settings.MacText), "02.00.00.00.00.01");

    // Without its template the payload is not read through whatever table the
    // session holds, and nothing read before stays in the settings.
    Start(sim, TemplatesWithout("Discovery_temp"));
    EXPECT_EQ(session->PrepareSelected(0), PageResult::TemplateMissing);
    EXPECT_EQ(Utf8(settings.CameraIP), "10.1.2.3"); // from the record itself
    EXPECT_EQ(Utf8(settings.CameraName), "");
    EXPECT_EQ(Utf8(settings.Gateway), "");
    EXPECT_EQ(settings.WlanEnabled, 0);

    // A pick the list no longer holds (a new search emptied it) stops the
    // caller and changes nothing.
    for (int stale : {1, -1, 1 << 30}) {
        WCopy(settings.MacText, u"kept");
        settings.ChangeID = 5; // a pick that went on would clear it
        EXPECT_NE(session->PrepareSelected(stale), PageResult::Accepted) << stale;
        EXPECT_NE(session->ReadBackDiscovery(stale), PageResult::Accepted) << stale;
        EXPECT_EQ(Utf8(settings.MacText), "kept");
        EXPECT_EQ(settings.ChangeID, 5);
    }
}

} // namespace

// Switching the wireless interface on tells the camera "1" in the request
// only: the settings keep what the camera reported, whether the camera took
// it or not, so a failed switch-on is not taken for the camera's state.
TEST_F(Session, EnableWirelessLeavesTheReportedStateInTheSettings)
{
    // Runs once against a responsive camera and once against a silent one. Both start with the
    // interface reported off and WirelessEnableText set to "0".
    for (const char* camera : {"", ",silent=1"}) {
        LoopbackSim sim({std::string(kCam) + ",wlan=0" + camera});
        Start(sim);
        WCopy(settings.AdminID, u"admin");
        WCopy(settings.AdminPwd, u"secret");
        WCopy(settings.WirelessEnableText, u"0");
        const PageResult result = session->EnableWireless().Result;
        // The request carried "1", but the settings keep the reported "0" in both runs.
        EXPECT_EQ(Utf8(settings.WirelessEnableText), "0") << camera;
        if (*camera == 0) {
            EXPECT_EQ(result, PageResult::Accepted);
            EXPECT_EQ(sim.State()["wlan"], "1"); // the request did say "on"
        } else {
            EXPECT_NE(result, PageResult::Accepted);
        }
    }
}
