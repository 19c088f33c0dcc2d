#pragma once

#include "network/NetworkOptions.h"

// The head in m of water column that a pump of dPressurePa delivers in a network of this medium and
// temperature: Δp / (ρ · g).
double PumpHeadM(double dPressurePa, const NetworkOptions& options);
