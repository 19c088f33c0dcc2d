#pragma once

#include "network/NetworkOptions.h"

// The density of a network's medium at its temperature in kg/m³: what its mass flows and the
// pump's head are reckoned with.
double NetworkDensity(const NetworkOptions& options);
