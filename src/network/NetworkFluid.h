#pragma once

#include "network/NetworkOptions.h"
#include "design/FlowCase.h"
#include "physics/FluidProperties.h"

// The density and kinematic viscosity of a network's medium at its temperature by its property
// model: what its gradients, mass flows and the pump's head are reckoned with.
FluidProperties NetworkFluid(const NetworkOptions& options);

// Water's specific heat capacity in kJ/(kg·K) by the network's property model, which turns its heat
// outputs into flows.
double NetworkHeatCapacity(const NetworkOptions& options);

// The density of a network's medium at its temperature in kg/m³: what its mass flows and the
// pump's head are reckoned with.
double NetworkDensity(const NetworkOptions& options);

// What every section of a network shares: its medium, temperature, wall and fluid; no flow yet.
FlowCase NetworkFlowCase(const NetworkOptions& options);
