/*
 * Answers the per-model questions from the kModelQuirks table: a model has a quirk when any row
 * with that flag set has its ModelPart anywhere in the model name.
 */
#include "wizard/ModelQuirks.h"

#include <iterator>

namespace orv {

namespace {

// Question picks the flag through a pointer to member, so one loop serves all three questions.
template <bool ModelQuirk::*Question>
bool Asks(std::u16string_view model)
{
    for (const ModelQuirk& q : kModelQuirks) {
        if (q.*Question && model.find(q.ModelPart) != std::u16string_view::npos)
            return true;
    }
    return false;
}

} // namespace

std::u16string_view ModelOf(const WizardSettings& settings)
{
    return {settings.Model, WLen(settings.Model, std::size(settings.Model))};
}

bool RestartsAfterSettings(std::u16string_view model)
{
    return Asks<&ModelQuirk::RestartsAfterSettings>(model);
}

bool RestartsAfterWirelessOn(std::u16string_view model)
{
    return Asks<&ModelQuirk::RestartsAfterWirelessOn>(model);
}

bool HasWpsButton(std::u16string_view model)
{
    return Asks<&ModelQuirk::HasWpsButton>(model);
}

} // namespace orv
