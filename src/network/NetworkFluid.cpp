#include "network/NetworkFluid.h"

#include "physics/PressureGradientDetail.h"

double NetworkDensity(const NetworkOptions& options)
{
    return physics::detail::MediumDensity(options.nMedium, options.dTemperature);
}
