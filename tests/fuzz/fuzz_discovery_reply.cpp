// A camera's discovery reply, as the search accepts it into a record and as
// the list page then reads it: the record's fixed fields through its view,
// and its payload decoded through "Discovery_temp" into the wizard's
// settings. Input: the datagram.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/CamEngine.h"
#include "engine/DiscoveryPacket.h"
#include "session/CameraSession.h"
#include "template/TemplateFile.h"
#include "wizard/WizardSettings.h"

using namespace orv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The search reads the first 334 bytes of a datagram into a record; the
    // rest of a shorter one stays zero.
    CamRecord record;
    std::memset(&record, 0, sizeof record);
    std::memcpy(record.Bytes(), data, size < kDiscoveryReplySize ? size : kDiscoveryReplySize);
    uint8_t request[kDiscoveryRequestSize];
    BuildDiscoveryRequest(request, 0x0001, 1);
    // Records the search would refuse are read too: the reading must hold
    // whatever a record contains.
    (void)IsAcceptedReply(record, static_cast<int>(size), request);
    (void)MacKey(record.Mac);

    const FoundCamera camera(record);
    if (camera.Model().size() > CamRecord::kModelSize || camera.Name().size() > CamRecord::kNameSize)
        std::abort();
    if (camera.MacText().size() != 17 || camera.IpText().size() > 15)
        std::abort();
    (void)camera.WebPort();
    (void)camera.AdapterIndex();

    // One session for the whole run; each input's camera is prepared afresh.
    static CCamEngine* const engine = new CCamEngine;
    static WizardSettings* const settings = new WizardSettings;
    static CameraSession* const session =
        new CameraSession(*engine, *settings, TemplateFolderOf(ORVANTA_SOURCE_DIR "/data"));
    *settings = WizardSettings{};
    if (session->PrepareCamera(camera) != PageResult::Accepted)
        std::abort();
    for (const wchar* text : {settings->CameraName, settings->CameraIP, settings->Gateway, settings->SubnetMask,
             settings->PrimaryDNS, settings->SecondaryDNS, settings->Model, settings->MacText, settings->ListedIP})
        if (WLen(text, 64) >= 64)
            std::abort();
    if (WLen(settings->ProdHWSpec, 33) >= 33)
        std::abort();
    if (settings->Mac != camera.Mac())
        std::abort();
    return 0;
}
