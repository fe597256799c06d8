/*
 * Turns a skin's settings file into paths and control descriptions. MakeSkinPaths fixes the image
 * folders once. ReadControlDesc then reads one control's section, choosing kind, style and the
 * keys that matter by the requested type, and SkinImagePath resolves each picture against the
 * language folder first. MessageText resolves a numbered message through the file, then the
 * built-in table, then a generic fallback.
 */
#include "skin/core/LayoutReader.h"

#include "skin/core/BuiltinMessages.h"
#include "skin/core/SharedKeys.h"
#include "skin/core/TextOverlay.h"

#include "platform/core/WideText.h"

#include <sys/stat.h>

#include <cstdlib>

namespace orv {

namespace {

// Styles the factories create each kind with.
constexpr uint32_t kPicButtonStyle = 0x5001018E;
constexpr uint32_t kEditStyle = 0x50810000;
constexpr uint32_t kCheckBoxStyle = 0x50010103;
constexpr uint32_t kRadioStyle = 0x50030109;
constexpr uint32_t kComboStyle = 0x50200043;
constexpr uint32_t kPushButtonStyle = 0x0F00;
constexpr uint32_t kProgressStyle = 0x50000001;
constexpr uint32_t kTextStyle = 0x40000000; // WS_CHILD

// UTF-8 first, then backslashes become '/'; the byte-wise swap holds because a backslash byte
// never occurs inside a multibyte UTF-8 sequence.
std::string ToPath(const std::u16string& text)
{
    std::string s = Utf8(text);
    for (char& c : s)
        if (c == '\\')
            c = '/';
    return s;
}

void ReadRect(const CProfileFile& p, const std::u16string& sec, ControlDesc& d, bool readHeight)
{
    const int x = p.GetInt(sec, u"x", 0);
    const int y = p.GetInt(sec, u"y", 0);
    // Widths are added in 64 bits and clamped so that odd values cannot wrap.
    auto edge = [](int origin, int extent) {
        // Missing keys read as 0. Example: x 2147483000 and w 1000 sum to 2147484000 in 64 bits,
        // which clamps Right to INT32_MAX instead of wrapping negative.
        long long v = static_cast<long long>(origin) + extent;
        return static_cast<int>(v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : v));
    };
    d.Rect.Left = x;
    d.Rect.Top = y;
    d.Rect.Right = edge(x, p.GetInt(sec, u"w", 0));
    // Without readHeight, Bottom equals Top and the height is zero.
    d.Rect.Bottom = readHeight ? edge(y, p.GetInt(sec, u"h", 0)) : y;
}

std::string ImageOf(const CProfileFile& p, const SkinPaths& paths, const std::u16string& sec,
                    const char16_t* key)
{
    std::u16string name;
    // Read fails on a missing or an empty key, so both mean no picture and an empty path.
    if (!p.Read(sec, key, name))
        return {};
    return SkinImagePath(paths, name);
}

void ReadItems(const CProfileFile& p, const std::u16string& sec, ControlDesc& d)
{
    // Items are text0, text1, ... up to the first missing or empty key; a key after a gap is never
    // read.
    for (int i = 0;; ++i) {
        std::u16string item;
        if (!p.Read(sec, u"text" + WFromInt(i), item))
            break;
        d.Items.push_back(item);
    }
    d.DefaultIndex = p.GetInt(sec, u"default", 0);
}

} // namespace

SkinPaths MakeSkinPaths(const std::string& programDir, const CProfileFile& profile)
{
    SkinPaths paths;
    paths.ProgramDir = programDir;
    paths.IniFile = SettingsFileIn(programDir);
    // The path is appended straight after programDir, whose trailing '/' is the only separator
    // between them.
    paths.ImageDir = programDir + ToPath(Read(profile, keys::kImagePath)) + "/";
    paths.LanguageImageDir = LanguageImageDir(programDir);
    return paths;
}

std::string JoinImagePath(const std::string& imageDir, const std::u16string& name)
{
    return imageDir + ToPath(name);
}

std::string SkinImagePath(const SkinPaths& paths, const std::u16string& name)
{
    if (!paths.LanguageImageDir.empty()) {
        std::string own = JoinImagePath(paths.LanguageImageDir, name);
        struct stat st {};
        // Only a regular file counts; a directory of that name or a failed stat falls back to the
        // shared image folder.
        if (stat(own.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            return own;
    }
    return JoinImagePath(paths.ImageDir, name);
}

bool ReadControlDesc(const CProfileFile& p, const SkinPaths& paths, const CtrlRequest& req,
                     ControlDesc& d)
{
    // Reset first, so nothing from an earlier description survives, even when false is returned
    // part way.
    d = ControlDesc{};
    d.Type = req.Type;
    d.Id = req.Id;
    d.Section = req.Type == CtrlType::ListCtrl ? std::u16string(kListCtrlSection) : req.Section;
    if (d.Section.empty())
        return false;
    const std::u16string& sec = d.Section;
    // A picture button shows it as its tooltip; for every control it is the
    // name or description a screen reader announces.
    d.Tip = p.GetString(sec, u"tip", u"");
    switch (req.Type) {
    case CtrlType::PicButton:
        d.Kind = kPicButton;
        d.Style = kPicButtonStyle;
        d.NormalImage = ImageOf(p, paths, sec, u"normalImage");
        // Without a normal picture the button is not created; the other three pictures may stay
        // empty.
        if (d.NormalImage.empty())
            return false;
        d.DownImage = ImageOf(p, paths, sec, u"downImage");
        d.DisableImage = ImageOf(p, paths, sec, u"disableImage");
        d.HoverImage = ImageOf(p, paths, sec, u"hoverImage");
        ReadRect(p, sec, d, true);
        break;
    case CtrlType::PicText:
        d.Kind = kText;
        ReadRect(p, sec, d, true);
        d.Password = p.GetInt(sec, u"password", 0) != 0;
        d.Caption = p.GetString(sec, u"caption", u"");
        d.Visible = req.Visible;
        d.Clickable = req.Clickable == 1;
        d.Style = kTextStyle | (d.Visible ? kWsVisible : 0) | (d.Password ? kTextPasswordBit : 0);
        break;
    case CtrlType::Edit:
        d.Kind = kEdit;
        ReadRect(p, sec, d, true);
        d.AutoHScroll = p.GetInt(sec, u"autohscroll", 0) != 0;
        // Key lookups ignore case, so "Maxlen" here and "Caption" for push buttons find the same
        // keys as lower-case spellings.
        d.MaxLen = p.GetInt(sec, u"Maxlen", 0);
        d.Password = p.GetInt(sec, u"password", 0) != 0;
        d.Style = kEditStyle | (d.AutoHScroll ? kEsAutoHScroll : 0) | (d.Password ? kEsPassword : 0);
        break;
    case CtrlType::CheckBox:
    case CtrlType::Radio: {
        const bool radio = req.Type == CtrlType::Radio;
        d.Kind = radio ? kRadio : kCheckBox;
        d.Style = radio ? kRadioStyle : kCheckBoxStyle;
        ReadRect(p, sec, d, true);
        d.Caption = p.GetString(sec, u"caption", radio ? std::u16string_view(req.DefaultCaption) : u"");
        break;
    }
    case CtrlType::ComboBox:
        d.Kind = kStandard;
        d.Style = kComboStyle;
        ReadRect(p, sec, d, false);
        ReadItems(p, sec, d);
        break;
    case CtrlType::PushButton:
        d.Kind = kPushButton;
        d.Style = kPushButtonStyle;
        d.Caption = p.GetString(sec, u"Caption", u"");
        ReadRect(p, sec, d, true);
        break;
    case CtrlType::Progress:
        d.Kind = kStandard;
        d.Style = kProgressStyle;
        // Progress and list controls take their fixed ids, overriding the request's.
        d.Id = kProgressId;
        ReadRect(p, sec, d, true);
        break;
    case CtrlType::ListCtrl:
        d.Kind = kListCtrl;
        d.Id = kListCtrlId;
        d.Style = req.ListStyle | kWsVisible;
        ReadRect(p, sec, d, true);
        break;
    }
    return true;
}

int ComboDropHeight(int fontHeight)
{
    // Example: -12 gives (12 + 4) * 10 = 160. The 64-bit absolute value also handles INT32_MIN,
    // and the result is clamped.
    long long h = (std::llabs(static_cast<long long>(fontHeight)) + 4) * 10;
    return static_cast<int>(h > INT32_MAX ? INT32_MAX : h);
}

std::u16string MessageText(const CProfileFile& profile, int number)
{
    // A missing or empty key also yields the "0" default, so all three cases fall through to the
    // built-in text.
    std::u16string value = profile.GetString(u"Message", u"Message" + WFromInt(number), u"0");
    if (value == u"0")
        value = BuiltinMessageText(number);
    // The fallback returns here, before the backslash pass, so any backslashes in it are kept.
    if (value.empty())
        return FillPlaceholders(
            profile.GetString(kWizardTextSection, u"UnknownError", u"Some error occurred, error number is %1."),
            {WFromInt(number)});
    std::u16string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Example: "a", two backslashes, "b" becomes a, CR LF, b; a single backslash stays, and of
        // three in a row only the first two become a break.
        if (value[i] == u'\\' && i + 1 < value.size() && value[i + 1] == u'\\') {
            text += u"\r\n";
            ++i;
        } else {
            text.push_back(value[i]);
        }
    }
    return text;
}

} // namespace orv
