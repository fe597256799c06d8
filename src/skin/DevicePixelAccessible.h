#pragma once
// Where assistive technology is told a control is: in the screen's own
// pixels. A magnifier zooms to that place, a screen reader draws its focus
// box there and moves the pointer to it. Qt 6.4's bridge to AT-SPI hands on
// the rectangles widgets report, which are in Qt's logical pixels, so on a
// display scaled by two every control was reported at half its place and
// size. Every widget's interface, Qt's own and the skin's, is therefore
// wrapped in one that reports its rectangle, its hit tests and its text's
// character boxes in device pixels and passes everything else on unchanged.
namespace orv {

// Installs the wrapping factory. Call it after every other accessibility
// factory of the program: Qt asks the last-installed factory first, and the
// wrapper asks the others for the interface it wraps.
void InstallDevicePixelAccessibility();

} // namespace orv
