/*
 * Narrows a search to one named network interface by wrapping the engine's current adapter source
 * in a filter, and checks a name against the system's adapters without an engine. Both paths match
 * adapters by the same rule and refuse with the same sentence, which lists the adapters that could
 * be searched.
 */
#include "SearchScope.h"

#include <algorithm>

#include "engine/CamEngine.h"

namespace orvcli {

namespace {

// Only the text before the first ':' is compared, so "eth0:1" matches an adapter named "eth0"; a
// name without a colon is kept whole, because find returns npos and substr then takes the whole
// string.
std::string InterfaceOf(const std::string& name)
{
    return name.substr(0, name.find(':'));
}

std::vector<orv::AdapterAddresses> Named(std::vector<orv::AdapterAddresses> adapters, const std::string& name)
{
    const std::string wanted = InterfaceOf(name);
    adapters.erase(std::remove_if(adapters.begin(), adapters.end(),
                       [&](const orv::AdapterAddresses& a) { return a.Name != wanted; }),
        adapters.end());
    return adapters;
}

bool Refuse(const std::vector<orv::AdapterAddresses>& all, const std::string& name, std::string& why)
{
    std::string usable;
    for (const orv::AdapterAddresses& a : all)
        usable += (usable.empty() ? "" : ", ") + a.Name;
    why = "no network adapter called '" + name + "' is up with an IPv4 address (adapters that can be searched: " +
          (usable.empty() ? "none" : usable) + ")";
    return false;
}

} // namespace

bool RestrictSearchTo(orv::CCamEngine& engine, const std::string& name, std::string& why)
{
    auto all = engine.GetAdapterSource();
    // The old source is captured by value, so the new filtering source calls the old one and not
    // itself; with no old source it yields an empty list, which refuses every name.
    auto list = [all] { return all ? all() : std::vector<orv::AdapterAddresses>{}; };
    if (Named(list(), name).empty())
        return Refuse(list(), name, why);
    // Each later call to the source lists the adapters again and filters them, so the restriction
    // also applies to adapters that come up after this call.
    engine.SetAdapterSource([list, name] { return Named(list(), name); });
    return true;
}

bool AdapterCanBeSearched(const std::string& name, std::string& why)
{
    const std::vector<orv::AdapterAddresses> all = orv::ListAdapters();
    return !Named(all, name).empty() || Refuse(all, name, why);
}

} // namespace orvcli
