#pragma once

#include "sizing/Recalculation.h"
#include "physics/PressureGradient.h"
#include "physics/WallMaterials.h"

#include <string>

// The record after the dialog has calculated side 1 from a flow in m³/h, a velocity and
// side 2, at 20 °C along "Blech, gefalzt" (or another material).
inline CSizingRecord DimensionsRecord(int nMedium, const std::string& flow, const std::string& velocity,
                                      const std::string& side2, int nMaterial = 0)
{
    CSizingRecord record;
    record.m_nMode = ModeDimensions;
    record.m_nMedium = nMedium;
    record.m_dRoughness = WallRoughness(nMaterial);
    const std::string temperature = "20";
    RecalculateRecord(record, {temperature, flow, "", velocity, "", side2, ""});
    return record;
}

// The worked example: 2000 m³/h of air at 4 m/s beside a 300 mm side.
inline CSizingRecord DesignExampleRecord()
{
    return DimensionsRecord(MediumAir, "2000", "4", "300");
}
