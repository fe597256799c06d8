/*
 * Holds the program's resources as constant tables and code: dialog frame sizes and string texts
 * looked up by id, the build's version text parsed into four parts, and a window icon painted
 * pixel by pixel. FormatVersionText fills the version entry it gets through LoadString, and
 * GetProgramVersion parses the text the build defines with ParseVersion.
 */
#include "res/Resources.h"

#include <cmath>

#include "platform/core/WideText.h"

#ifndef ORVANTA_VERSION_TEXT
#error "ORVANTA_VERSION_TEXT must be defined by the build"
#endif

namespace orv::res {

namespace {

// Every frame has the same 185 by 90 dialog-unit size.
constexpr DialogFrame kFrames[] = {
    {kDlgAbout, 185, 90},          {kDlgHost, 185, 90},         {kDlgNetWorkFinish, 185, 90},
    {kDlgListCam, 185, 90},        {kDlgIdPwd, 185, 90},        {kDlgNetWork, 185, 90},
    {kDlgWireless, 185, 90},       {kDlgWirelessKey, 185, 90},  {kDlgWirelessFinish, 185, 90},
    {kDlgWpsSetting, 185, 90},     {kDlgWirelessSelect, 185, 90}, {kDlgWirelessNew, 185, 90},
    {kDlgWirelessFinishNew, 185, 90},
};

struct StringEntry {
    int32_t Id;
    const char16_t* Text;
};

constexpr StringEntry kStrings[] = {
    {kIdsSocketsFailed, u"Windows sockets initialization failed."},
    {kIdsVersionFormat, u"Version:  %d.%d.%d.%d"},
};

} // namespace

const DialogFrame* FindDialogFrame(int32_t id)
{
    for (const DialogFrame& f : kFrames) {
        if (f.Id == id)
            return &f;
    }
    return nullptr;
}

std::u16string LoadString(int32_t id)
{
    for (const StringEntry& e : kStrings) {
        if (e.Id == id)
            return e.Text;
    }
    return {};
}

bool ParseVersion(std::string_view text, ProgramVersion& out)
{
    ProgramVersion v;
    std::size_t part = 0;
    std::size_t i = 0;
    while (true) {
        // Each part must start with a digit, so "1..2", a trailing "1.2.", an empty text and a
        // fifth part all fail.
        if (part == 4 || i >= text.size() || text[i] < '0' || text[i] > '9')
            return false;
        uint32_t value = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value = value * 10 + static_cast<uint32_t>(text[i] - '0');
            // Checked after each digit, so "65536" fails; leading zeros are allowed, as in "007",
            // which gives 7.
            if (value > 0xFFFF)
                return false;
            ++i;
        }
        v.Part[part++] = static_cast<uint16_t>(value);
        if (i == text.size())
            break;
        if (text[i++] != '.')
            return false;
    }
    // out is written only on success; for example "1.0.4" gives 1, 0, 4, 0.
    out = v;
    return true;
}

ProgramVersion GetProgramVersion()
{
    ProgramVersion v;
    // The result is ignored; a text that does not parse leaves all four parts 0.
    ParseVersion(ORVANTA_VERSION_TEXT, v);
    return v;
}

std::u16string FormatVersionText(const ProgramVersion& version)
{
    // The table's own format: each "%d" takes the next part in turn.
    std::u16string format = LoadString(kIdsVersionFormat);
    std::u16string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A fifth "%d" stays as text, since next stops at 4.
        if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u'd' && next < 4) {
            out += WFromInt(version.Part[next++]);
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

IconImage DrawProgramIcon(int32_t size)
{
    IconImage img;
    // Sizes outside 1 to 1024 give an empty image with Width and Height 0.
    if (size <= 0 || size > 1024)
        return img;
    img.Width = img.Height = size;
    img.Argb.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
    const double k = size / 32.0; // drawn on a 32-unit grid
    const uint32_t body = 0xFF1F3A5Fu, lensRim = 0xFFD8E2EEu, lens = 0xFF0B1520u, glint = 0xFFFFFFFFu;
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            // Pixel centres map onto the 32-unit grid: at size 64, k is 2 and pixel (0,0) samples
            // (0.25, 0.25).
            double gx = (x + 0.5) / k, gy = (y + 0.5) / k;
            uint32_t c = 0;
            bool inBody = gx >= 3 && gx < 29 && gy >= 10 && gy < 27;
            bool corner = (gx < 5 || gx >= 27) && (gy < 12 || gy >= 25);
            // Later tests overwrite earlier ones, so the layers stack as body, rim, lens and
            // glint; corner cuts the rectangle's four corners away.
            if ((inBody && !corner) || (gx >= 7 && gx < 13 && gy >= 7 && gy < 10))
                c = body;
            double d = std::hypot(gx - 16.0, gy - 18.5);
            if (d < 7.0)
                c = lensRim;
            if (d < 5.0)
                c = lens;
            if (std::hypot(gx - 14.0, gy - 16.5) < 1.5)
                c = glint;
            img.Argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] = c;
        }
    }
    return img;
}

} // namespace orv::res
