#pragma once

#include "sizing/Recalculation.h"
#include "physics/PressureGradient.h"
#include "physics/WallMaterials.h"

#include <string>

// The dialog's calculation of side 1 from a flow in m³/h, a velocity and side 2, at 20 °C along
// "Blech, gefalzt"; what it computed.
inline RecalculationFigures DimensionsCalculation(CSizingRecord& record, int nMedium, const std::string& flow,
                                                  const std::string& velocity, const std::string& side2)
{
    record.m_nMode = ModeDimensions;
    record.m_nMedium = nMedium;
    record.m_dRoughness = WallRoughness(0);
    const std::string temperature = "20";
    return RecalculateRecord(record, {temperature, flow, "", velocity, "", side2, ""});
}
