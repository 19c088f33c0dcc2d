#include "network/NetworkBalancing.h"

#include "network/BalancingTexts.h"
#include "numtext/FormatFixed.h"

#include <cmath>
#include <string>

namespace
{
constexpr double kPascalsPerBar = 100000.0; // kv is the flow in m³/h at a loss of 1 bar
constexpr double kPresettingScale = 10.0;   // a presetting is set to a tenth of a step

double PresettingRounded(double dStep)
{
    return std::round(dStep * kPresettingScale) / kPresettingScale;
}

// The valve of one outlet.
OutletValve Balance(const SectionInput& section, const SectionFigures& figures, const NetworkOptions& options,
                    double dCriticalPa)
{
    OutletValve valve;
    valve.dValvePa = section.dValvePa;
    const double dLossPa = section.dValvePa + figures.dThrottlePa;
    const std::optional<double> kv = RequiredKv(figures.dOutletFlowM3h, dLossPa);
    const std::optional<double> authority = ValveAuthority(dLossPa, dCriticalPa);
    if (!kv || !authority)
        return valve;
    valve.bBalanced = true;
    valve.dKv = *kv;
    valve.dAuthority = *authority;
    if (!options.valveKv.empty())
    {
        const Presetting presetting = PresettingFor(options.valveKv, *kv);
        valve.bPresetting = true;
        valve.dPresetting = PresettingRounded(presetting.dStep);
        valve.bOutside = presetting.bOutside;
    }
    return valve;
}

void Warn(const OutletValve& valve, const NetworkOptions& options, std::size_t row,
          std::vector<SectionWarning>& warnings)
{
    if (!valve.bBalanced)
    {
        warnings.push_back({row, std::string(kNoValveLossWarning)});
        return;
    }
    if (valve.bOutside)
        warnings.push_back({row, OutsideCharacteristicWarning(valve.dKv, options.valveKv)});
    if (valve.dAuthority < kLeastValveAuthority)
        warnings.push_back({row, LowAuthorityWarning(valve.dAuthority)});
}
} // namespace

std::optional<double> RequiredKv(double dFlowM3h, double dLossPa)
{
    if (!(dLossPa > 0.0))
        return std::nullopt;
    return dFlowM3h / std::sqrt(dLossPa / kPascalsPerBar);
}

std::optional<double> ValveAuthority(double dValveLossPa, double dCriticalPa)
{
    if (!(dCriticalPa > 0.0))
        return std::nullopt;
    return dValveLossPa / dCriticalPa;
}

void AddBalancing(const SectionArray<SectionInput>& sections, const NetworkOptions& options, NetworkResult& result)
{
    NetworkValves valves;
    valves.outlets.resize(sections.size());
    for (std::size_t row = 0; row < sections.size(); ++row)
    {
        const SectionFigures& figures = result.sections[row];
        if (!figures.bOutlet)
            continue;
        valves.outlets[row] = Balance(sections[row], figures, options, result.summary.dCriticalPa);
        Warn(valves.outlets[row], options, row, result.warnings);
    }
    result.valves = std::move(valves);
}
