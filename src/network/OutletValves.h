#pragma once

#include "network/SectionArray.h"

#include <optional>

// The valve of one outlet of a water network, balanced against the critical path. Rows without an
// outlet keep the defaults.
struct OutletValve
{
    double dValvePa = 0.0;    // the valve's own share of the outlet's loss
    double dKv = 0.0;         // m³/h at 1 bar: what the valve must pass with its loss and the throttling
    double dPresetting = 0.0; // the characteristic's step for that kv, to one decimal
    double dAuthority = 0.0;  // the valve's loss and throttling over the critical path's loss
    bool bBalanced = false;   // an outlet whose valve takes a loss: kv and authority are known
    bool bPresetting = false; // a balanced valve of a network with a characteristic
    bool bOutside = false;    // its kv beyond the characteristic: the presetting is its nearest end

    std::optional<double> Kv() const { return bBalanced ? std::optional(dKv) : std::nullopt; }
    std::optional<double> Presetting() const { return bPresetting ? std::optional(dPresetting) : std::nullopt; }
    std::optional<double> Authority() const { return bBalanced ? std::optional(dAuthority) : std::nullopt; }
};

// A water network's valves, one per row.
struct NetworkValves
{
    SectionArray<OutletValve> outlets;
};
