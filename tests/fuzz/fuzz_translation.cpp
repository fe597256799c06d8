// A translation file over the default skin's settings file: whatever the
// translation holds, only texts change, every value stays within the
// translation's limit, and the readers built on it (messages, accessible
// names, list column roles) stay within their bounds.
#include "skin/core/AccessibleTexts.h"
#include "skin/core/LayoutReader.h"
#include "skin/core/TextOverlay.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace orv;
    static const CProfileFile english = [] {
        std::ifstream in(std::string(ORVANTA_SOURCE_DIR) + "/data/Orvanta.ini", std::ios::binary);
        return CProfileFile::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    }();
    const CProfileFile texts =
        CProfileFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), kMaxTranslatedValue);
    const CProfileFile merged = OverlayTexts(english, texts);
    std::u16string value;
    for (const std::u16string& section : texts.SectionNames()) {
        for (const std::u16string& key : texts.KeyNames(section)) {
            // A layout key, picture or switch never comes from a translation.
            if (!IsTranslatableKey(section, key) && !(key.size() > 5 && key.ends_with(u".role"))) {
                std::u16string before;
                english.Read(section, key, before);
                merged.Read(section, key, value);
                if (value != before)
                    std::abort();
            }
        }
    }
    for (int n : {0, 4, 54, 3002, 3999})
        if (MessageText(merged, n).size() > 16 * kMaxTranslatedValue) // %1 filled in at most each second unit
            std::abort();
    for (int n = 0; n < 4; ++n)
        (void)ListColumnRole(merged, u"DlgListCam.ListCtrl", n);
    for (const char16_t* control : {u"Next", u"SHOWPWD", u"ADMID"})
        if (ControlName(merged, u"DlgNetWorkFinish", control).size() > kMaxTranslatedValue)
            std::abort();
    (void)ReadPageTexts(merged, u"DlgListCam");
    return 0;
}
