#pragma once
// The three summary pages share one body: they differ only in the controls
// they show and in how a failed apply is told to the user. Each page says
// which of the three it is; this class creates its controls, fills them from
// the settings block and runs the apply sequence on Next.
#include <QString>


#include "wizard/SummaryText.h"
#include "pages/WizardPage.h"
#include "wizard/AddressConflicts.h"

namespace orv {

// A settings text (cut at its buffer of `cap` characters) as a Qt string.
QString FieldText(const wchar* field, std::size_t cap);

// Selects the shared page font into a text control and redraws it.
void ApplyUiFontToText(CWizardPage& page, int id);

class CSummaryPage : public CWizardPage {
    Q_OBJECT
public:
    CSummaryPage(int templateId, SummaryPage kind, QWidget* host);

    // Fills every edit from the settings block and sets the page font.
    void InitFromSettings(WizardSettings* settings) override;
    SummaryPage Kind() const { return m_kind; }
    // The summary is read, then applied: the focus starts on Apply.
    QWidget* InitialFocus() const override;

protected:
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;

private:
    // Passwords and keys show as dots whatever the skin says, with a check
    // box that shows them (SummaryPageReading.cpp).
    void HideSecrets();
    // Next: writes the collected settings into the camera; Accepted when it went
    // through (Next posted), else the result whose message was shown.
    PageResult ApplyToCamera();
    // The address edits (network summary) or stored addresses (wireless
    // summaries) checked as the network page checks them; false when a
    // refusal was shown and nothing may be sent.
    bool AddressesAccepted();
    NeighbourProbe ProbeOffThePage();
    void SetEditText(int id, const QString& text);
    QString EditText(int id) const;

    SummaryPage m_kind;
};

} // namespace orv
