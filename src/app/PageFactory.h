#pragma once
// Makes the page object for a page code (see PageFlow.h for the codes).
#include <cstdint>

class QWidget;

namespace orv {

class CWizardPage;

// A new page for `code` with `parent` as its parent (the wizard window, or a
// host that receives its navigation), or nullptr for a code no page has. The
// page's window is not created yet (Create()).
CWizardPage* NewPage(int32_t code, QWidget* parent);

} // namespace orv
