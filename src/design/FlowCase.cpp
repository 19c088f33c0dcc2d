#include "design/FlowCase.h"

namespace
{
constexpr double kSquareMetresPerSquareMillimetre = 0.000001;
constexpr double kCubicMetresPerLitre = 0.001;
} // namespace

double VelocityThrough(double dFlowLs, double dAreaSquareMillimetres)
{
    const double dArea = dAreaSquareMillimetres * kSquareMetresPerSquareMillimetre;
    return dArea > 0.0 ? dFlowLs * kCubicMetresPerLitre / dArea : 0.0;
}
