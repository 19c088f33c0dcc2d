#include "physics/FluidProperties.h"

#include "physics/PressureGradient.h"
#include "physics/PressureGradientDetail.h"
#include "physics/ReferenceWater.h"

FluidProperties MediumFits(int nMedium, double dTemperature)
{
    return {physics::detail::MediumDensity(nMedium, dTemperature),
            physics::detail::KinematicViscosity(nMedium, dTemperature)};
}

FluidProperties MediumProperties(int nMedium, double dTemperature, PropertyModel model)
{
    if (nMedium != MediumWater || model == PropertyModel::Fit)
        return MediumFits(nMedium, dTemperature);
    const WaterProperties water = ReferenceWaterAt(dTemperature);
    return {water.dDensity, water.dKinematicViscosity};
}
