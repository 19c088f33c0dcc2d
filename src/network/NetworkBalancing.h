#pragma once

#include "network/NetworkInput.h"
#include "network/NetworkOptions.h"
#include "network/NetworkSizing.h"

#include <optional>

// A valve's authority below this share of the critical path's loss lets the thermostat hardly
// control its flow (the usual lower limit for radiator valves).
inline constexpr double kLeastValveAuthority = 0.3;

// The kv a valve needs to pass dFlowM3h at a loss of dLossPa: kv = V̇ / √(Δp / 1 bar). None for a
// valve without a loss, which no kv describes.
std::optional<double> RequiredKv(double dFlowM3h, double dLossPa);

// The valve's loss and throttling over the critical path's loss; none without a loss on that path.
std::optional<double> ValveAuthority(double dValveLossPa, double dCriticalPa);

// Each outlet's valve of a water network, its throttling known: the loss it takes, its kv, its
// presetting on the network's characteristic and its authority, with a warning where the valve has
// no loss, the presetting lies outside the characteristic or the authority is low. The warnings
// are added after those already found; they stay to be sorted by row.
void AddBalancing(const SectionArray<SectionInput>& sections, const NetworkOptions& options, NetworkResult& result);
