#pragma once
// The address checks the network page and the summary pages share: the
// whole check of a network choice (wizard/NetworkChoice), its message shown
// with the focus on the edit it belongs to, and the neighbour probe they ask.
#include "wizard/NetworkChoice.h"
#include "pages/WizardPage.h"

#include <functional>

namespace orv {

// The probe the pages ask whether another device answers for an address;
// the system's unless a test put its own.
NeighbourProbe& PageNeighbourProbe();

// That probe run through `runStep` (a page's RunCameraStep): it waits for
// answers from the network, so it runs off the user-interface thread, as a
// camera step does, while the page waits.
NeighbourProbe ProbeThrough(std::function<PageResult(const std::function<PageResult()>&)> runStep);

// Shows the refusal's message on `page` and puts the focus on the edit of
// its field (`editIds`: address, mask, gateway, primary and secondary DNS).
void ShowNetworkRefusal(CWizardPage& page, const NetworkVerdict& verdict, const int (&editIds)[5]);

} // namespace orv
