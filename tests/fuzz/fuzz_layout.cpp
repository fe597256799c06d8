// Layout reading over arbitrary settings files: every control kind, the
// skin paths and the numbered messages.
#include "skin/core/LayoutReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace orv;
    const CProfileFile f = CProfileFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const SkinPaths paths = MakeSkinPaths("/opt/orv/", f);
    const CtrlType types[] = {CtrlType::PicButton, CtrlType::PicText,  CtrlType::Edit,
                              CtrlType::CheckBox,  CtrlType::Radio,    CtrlType::ComboBox,
                              CtrlType::PushButton, CtrlType::Progress};
    CtrlRequest req;
    req.Id = 1000;
    req.DefaultCaption = u"enable";
    ControlDesc d;
    const auto read = [&] {
        if (ReadControlDesc(f, paths, req, d) && d.Caption.size() > CProfileFile::kMaxValue)
            std::abort();
    };
    // The list control always reads its own fixed section: once is enough.
    req.Type = CtrlType::ListCtrl;
    read();
    // Every other control kind over the first sections (a skin has a few
    // dozen; an input of thousands of tiny sections would only slow the run,
    // the parser has seen all of them already).
    std::vector<std::u16string> sections = f.SectionNames();
    if (sections.size() > 64)
        sections.resize(64);
    for (std::u16string& sec : sections) {
        req.Section = std::move(sec);
        for (CtrlType t : types) {
            req.Type = t;
            read();
        }
    }
    for (int n : {0, 4, 7, 500, 2001, -1})
        (void)MessageText(f, n);
    return 0;
}
