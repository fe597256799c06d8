// The configuration operations of a simulated camera: login check,
// capabilities, wireless settings, name and network, administrator, restart.
#include <cstring>

#include "platform/core/LittleEndian.h"
#include "sim/OpCommon.h"
#include "sim/TemplateOps.h"
#include "sim/TemplateState.h"

namespace orvsim {

using namespace tpl;

// Answers the login check with status 0: a zeroed payload of kVerificationPayload bytes that
// carries the camera's power as a little-endian 32-bit word and its firmware text.
void HandleVerification(const Request& req, SimCamera& cam, Outbox& out)
{
    // Begin has already dealt with a dropped or refused request, so nothing more may be sent for
    // it.
    if (!Begin(req, cam, out))
        return;
    std::vector<uint8_t> p(kVerificationPayload, 0);
    PutU32(&p[kPower.Offset], static_cast<uint32_t>(cam.Tpl.Power));
    PutText(p, kFirmware, cam.Tpl.Firmware);
    Answer(req, cam, out, 0, std::move(p));
}

void HandleGetCapabilities(const Request& req, SimCamera& cam, Outbox& out)
{
    if (!Begin(req, cam, out))
        return;
    // Each capability takes two little-endian bytes, in list order, so three capabilities give a
    // 6-byte payload and an empty list gives an empty one.
    std::vector<uint8_t> p(cam.Tpl.Caps.size() * 2, 0);
    for (std::size_t i = 0; i < cam.Tpl.Caps.size(); ++i)
        PutU16(&p[2 * i], cam.Tpl.Caps[i]);
    Answer(req, cam, out, 0, std::move(p));
}

namespace {

// Writes the current wireless settings into a GetWLan reply. The texts go through their layout
// fields, and the flags and codes go in as one byte each at their field offsets.
void PutWlan(std::vector<uint8_t>& p, const WlanSettings& w)
{
    PutText(p, kEssid, w.Essid);
    for (int k = 0; k < 4; ++k)
        PutText(p, kWepKey[k], w.WepKey[k]);
    PutText(p, kPassKey, w.PassKey);
    p[kWlanEnable.Offset] = w.Enable;
    p[kChannel.Offset] = w.Channel;
    p[kEncMode.Offset] = w.EncMode;
    p[kKeyLenAuth.Offset] = w.KeyLenAuth;
    p[kDKeyFormat.Offset] = w.DKeyFormat;
    p[kTxRateBits.Offset] = w.TxRate;
}

} // namespace

void HandleGetWLan(const Request& req, SimCamera& cam, Outbox& out)
{
    if (!Begin(req, cam, out))
        return;
    const WlanSettings& w = cam.Tpl.Wlan;
    std::vector<uint8_t> p(kGetWLanPayload, 0);
    PutWlan(p, w);
    // After the settings comes what the camera offers: the channel range as a little-endian 32-bit
    // word, then one byte for each list of choices.
    const WlanOffer& o = cam.Tpl.Offer;
    PutU32(&p[kChannelRange.Offset], o.Channels);
    p[kWireMode] = o.WireModes;
    p[kEncryption] = o.Encryptions;
    p[kAuthentication] = o.Auths;
    p[kWepKeyLen] = o.KeyLens;
    p[kWepKeyFormat] = o.KeyFormats;
    p[kWepDefaultKey] = o.DefaultKeys;
    p[kTxRate] = o.TxRates;
    Answer(req, cam, out, 0, std::move(p));
}

void HandleSetWLan(const Request& req, SimCamera& cam, Outbox& out)
{
    if (!Begin(req, cam, out))
        return;
    // RequestPayload pads a short datagram with zeros, so missing fields become empty texts and
    // zero codes instead of reads past the datagram.
    const std::vector<uint8_t> p = RequestPayload(req, kSetWLanPayload);
    WlanSettings& w = cam.Tpl.Wlan;
    w.Essid = GetText(p, kEssid);
    for (int k = 0; k < 4; ++k)
        w.WepKey[k] = GetText(p, kWepKey[k]);
    w.PassKey = GetText(p, kPassKey);
    w.Enable = p[kWlanEnable.Offset];
    w.Channel = p[kChannel.Offset];
    w.EncMode = p[kEncMode.Offset];
    w.KeyLenAuth = p[kKeyLenAuth.Offset];
    w.DKeyFormat = p[kDKeyFormat.Offset];
    w.TxRate = p[kTxRateBits.Offset];
    // This is not the Reset step, so the camera restarts here only when it is set to restart after
    // every settings step. The answer also rewrites the state file.
    AnswerSettingsStep(req, cam, out, false);
}

void HandleSetBasic(const Request& req, SimCamera& cam, Outbox& out)
{
    if (!Begin(req, cam, out))
        return;
    const std::vector<uint8_t> p = RequestPayload(req, kSetBasicPayload);
    cam.Name = GetText(p, kBasicName);
    // A camera that accepts a new address but keeps its own (firmware that
    // refuses some addresses without saying so).
    if (!cam.Tpl.KeepAddress)
        std::memcpy(cam.Ip, &p[kBasicIp.Offset], 4);
    std::memcpy(cam.Mask, &p[kBasicMask.Offset], 4);
    std::memcpy(cam.Gateway, &p[kBasicGateway.Offset], 4);
    std::memcpy(cam.Dns1, &p[kBasicDns1.Offset], 4);
    std::memcpy(cam.Dns2, &p[kBasicDns2.Offset], 4);
    cam.Dhcp = p[kBasicDhcp.Offset] != 0;
    // The web port is read little-endian, and value_or(0) gives 0 if the read fails.
    cam.WebPort = orv::ReadLe16(p, kBasicWebport.Offset).value_or(0);
    // Both 32-bit words are taken bit for bit into signed fields, so 0xFFFFFFFF becomes -1.
    cam.Reserved = static_cast<int32_t>(GetU32(p, kBasicReserved.Offset));
    cam.DnsSpec = static_cast<int32_t>(GetU32(p, kBasicDnsSpec.Offset));
    AnswerSettingsStep(req, cam, out, false);
}

void HandleChangeIDPWD(const Request& req, SimCamera& cam, Outbox& out)
{
    if (!Begin(req, cam, out))
        return;
    const std::vector<uint8_t> p = RequestPayload(req, kEncryptedPassword.Offset + kEncryptedPassword.Size);
    // The ID names the account whose password changes; it must be ours.
    const auto id = p.begin() + static_cast<long>(kEncryptedId.Offset);
    // The scrambler loses information, so the ID is checked by scrambling our own ID the same way
    // and comparing the bytes, never by unscrambling the request.
    if (std::vector<uint8_t>(id, id + static_cast<long>(kEncryptedId.Size)) !=
        ScrambledText(cam.AdminId, kEncryptedId.Size)) {
        // A foreign ID gets status 3 with no payload and changes nothing on the camera.
        Answer(req, cam, out, 3, {});
        return;
    }
    const auto pwd = p.begin() + static_cast<long>(kEncryptedPassword.Offset);
    // The new password is kept only in scrambled form, because later checks compare scrambled
    // forms. AdminPwd then holds a marker text, not the password.
    cam.Tpl.ScrambledPwd.assign(pwd, pwd + static_cast<long>(kEncryptedPassword.Size));
    cam.AdminPwd = "(changed)";
    AnswerSettingsStep(req, cam, out, false);
}

void HandleReset(const Request& req, SimCamera& cam, Outbox& out)
{
    if (!Begin(req, cam, out))
        return;
    // Counts each Reset carried out. The true flag below starts the camera's restart, and the
    // camera answers nothing while it lasts.
    ++cam.Tpl.Resets;
    AnswerSettingsStep(req, cam, out, true);
}

} // namespace orvsim
