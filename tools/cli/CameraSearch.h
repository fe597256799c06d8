#pragma once
// How the camera commands find their cameras: one search as the list page
// runs it (or, with --to, one discovery request to a single address), then a
// camera picked by its MAC address.
#include <string>

#include "CameraArgs.h"
#include "engine/CamEngine.h"
#include "platform/core/NetAddress.h"

namespace orvcli {

// Fills the engine's found-camera list (from the --interface adapter only,
// when given); returns when the search has ended.
void FindCameras(orv::CCamEngine& engine, const CameraArgs& args);
// One search on `engine` as the list page runs it: started, polled every
// 100 ms until it has ended, its worker collected.
void SearchAndWait(orv::CCamEngine& engine);
// The six bytes of a MAC address text: its twelve hexadecimal digits, with
// any separators and in any case; false when it does not have twelve.
bool ParseMacDigits(const std::string& text, orv::MacBytes& mac);
// Index of the record of the camera with that MAC address; -1 when no camera
// answered with it (or the text is no MAC address).
int FindIndex(const orv::CCamEngine& engine, const std::string& mac);

} // namespace orvcli
