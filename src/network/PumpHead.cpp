#include "network/PumpHead.h"

#include "network/NetworkFluid.h"

namespace
{
constexpr double kStandardGravity = 9.80665; // m/s², the standard acceleration of gravity (3rd CGPM, 1901)
}

double PumpHeadM(double dPressurePa, const NetworkOptions& options)
{
    return dPressurePa / (NetworkDensity(options) * kStandardGravity);
}
