#include "network/NetworkFluid.h"

#include "design/HeatOutput.h"
#include "physics/ReferenceWater.h"
#include "physics/WallMaterials.h"

FluidProperties NetworkFluid(const NetworkOptions& options)
{
    return MediumProperties(options.nMedium, options.dTemperature, options.properties);
}

double NetworkHeatCapacity(const NetworkOptions& options)
{
    if (options.properties == PropertyModel::Reference)
        return ReferenceWaterAt(options.dTemperature).dHeatCapacity;
    return SpecificHeatOfWater(options.dTemperature);
}

double NetworkDensity(const NetworkOptions& options)
{
    return NetworkFluid(options).dDensity;
}

FlowCase NetworkFlowCase(const NetworkOptions& options)
{
    return {options.nMedium, options.dTemperature, WallRoughness(options.nMaterial), 0.0, NetworkFluid(options)};
}
