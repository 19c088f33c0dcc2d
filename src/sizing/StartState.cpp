#include "sizing/StartState.h"

#include "numtext/FormatFixed.h"
#include "physics/WallMaterials.h"

CSizingRecord StartRecord()
{
    CSizingRecord record;
    record.m_dTemperature = kStartTemperature;
    record.m_nMode = kStartMode;
    record.m_bRound = 0;
    record.m_bLitres = 0;
    record.m_nMedium = kStartMedium;
    record.m_strTemperature = FormatFixed(kStartTemperature, kDecimalsTemperature);
    record.m_dVelocity = kStartVelocity;
    record.m_strVelocity = FormatFixed(kStartVelocity, kDecimalsVelocity);
    record.m_dRoughness = WallRoughness(kStartMaterial);
    return record;
}
