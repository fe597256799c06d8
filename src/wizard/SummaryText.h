#pragma once
// What the three summary pages show for each collected setting, and which
// message a failed apply sequence shows. Plain tables over WizardSettings.
#include <array>
#include <cstdint>
#include <string>

#include "wizard/PageResult.h"
#include "wizard/WizardSettings.h"
#include "wizard/WizardWords.h"

namespace orv {

enum class SummaryPage {
    NetWork,      // CDlgNetWorkFinish
    Wireless,     // CDlgWirelessFinish (older form)
    WirelessNew,  // CDlgWirelessFinishNew
};

// IPADDR, SUBMASK, GATEWAY, PRIDNS, SECDNS. With DHCP: "Auto" on the network
// and newer wireless summaries, empty on the older wireless summary.
std::array<std::u16string, 5> SummaryAddressTexts(const WizardSettings& s, SummaryPage page,
                                                 const ChoiceWords& words = EnglishChoiceWords());

// ADMPWD: the confirmed new password when it is being changed.
std::u16string SummaryPasswordText(const WizardSettings& s);

// Wireless: "Enable" when WirelessEnableText reads as the number 1.
std::u16string SummaryWirelessText(const WizardSettings& s, const ChoiceWords& words = EnglishChoiceWords());

// CHANNEL: the number; on the newer summary "Auto" in infrastructure mode.
std::u16string SummaryChannelText(const WizardSettings& s, SummaryPage page,
                                  const ChoiceWords& words = EnglishChoiceWords());

// AUTH and ENCRYPT of the newer summary; empty for unknown values.
std::u16string SummaryAuthText(int32_t authType, const ChoiceWords& words = EnglishChoiceWords());
std::u16string SummaryEncryptText(int32_t encryptionType, const ChoiceWords& words = EnglishChoiceWords());

// KEY of the newer summary: the default WEP key or the pass phrase.
std::u16string SummaryKeyText(const WizardSettings& s);

// Message for a failed apply result (not Accepted): a message number, or 0
// for the generic text (SummaryGenericText), which shows the result's number.
int32_t SummaryResultMessage(SummaryPage page, PageResult result, int32_t msgCode);
std::u16string SummaryGenericText(PageResult result, const ChoiceWords& words = EnglishChoiceWords());

// The generic error of a page: pageError with the number, the advice on a new line.
std::u16string PageErrorText(uint32_t number, const ChoiceWords& words = EnglishChoiceWords());

} // namespace orv
