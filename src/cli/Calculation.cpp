#include "cli/Calculation.h"

#include "sizing/Recalculation.h"
#include "physics/WallMaterials.h"

namespace
{
// Built once: the start texts cost two formattings that every row would repeat.
const CSizingRecord& StartState()
{
    static const CSizingRecord start = StartRecord();
    return start;
}

SizingFieldTexts TextsFor(const CalculationRequest& request, const CSizingRecord& start)
{
    SizingFieldTexts texts = FieldTextsOf(start);
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (request.fieldTexts[i])
            texts[i] = *request.fieldTexts[i];
    return texts;
}
} // namespace

CalculationResult Calculate(const CalculationRequest& request)
{
    CalculationResult result{StartState(), {}};
    CSizingRecord& r = result.record;
    r.m_nMode = request.mode;
    r.m_bRound = request.round;
    r.m_bLitres = request.litres;
    r.m_nMedium = request.medium;
    r.m_dRoughness = WallRoughness(request.material);
    result.figures = RecalculateRecord(r, TextsFor(request, StartState()));
    return result;
}

std::array<double, kFieldCount> FieldValues(const CSizingRecord& record)
{
    return {record.m_dTemperature, record.m_dFlowM3h, record.m_dFlowLs, record.m_dVelocity,
            record.m_dSide1,       record.m_dSide2,   record.m_dDiameter};
}

std::array<std::string_view, kResultCount> ResultTexts(const CSizingRecord& record)
{
    return {record.m_strDuctSize, record.m_strDuctGradient, record.m_strPipeSize, record.m_strPipeGradient,
            record.m_strSideRatio};
}
