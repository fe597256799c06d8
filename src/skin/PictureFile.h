#pragma once
// Picture files of the skin. The format is recognised from the file's
// contents: BMP, JPEG, GIF, ICO and PNG (and the other formats Qt reads).
// WMF cannot be read by Qt 6.4 and counts as a picture that failed to load.
//
// Sharp on scaled displays: a skin may put `name@2x.ext`, drawn at twice the
// size, beside any picture `name.ext`. While the display's scale is above 1
// that picture is used, so headings and captions painted into the pictures
// stay as crisp as live text; it takes the same room on the page as the
// plain one. Without it (or when it is not exactly twice the size) the
// plain picture is used and smoothly enlarged when drawn.
#include <QPixmap>

#include <string>

namespace orv {

// The picture at `path` for the display: its @2x companion on a scaled
// display (device pixel ratio 2), else the file itself. Null when the file at
// `path` is missing, empty, too large or unreadable.
QPixmap LoadPictureFile(const std::string& path);

// The companion's path: "dir/name@2x.ext" for "dir/name.ext" (a name
// without extension gets "@2x" appended).
std::string HiDpiPicturePath(const std::string& path);

// Whether pictures are drawn on a display scaled above 1 (the largest
// scale of the screens; tests may set it).
bool ScaledDisplay();
void OverrideDisplayScale(double scale); // 0 restores the real one

} // namespace orv
