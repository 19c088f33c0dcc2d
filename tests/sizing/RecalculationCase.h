#pragma once

#include "sizing/Recalculation.h"
#include "physics/WallMaterials.h"

#include <ostream>
#include <string>

// The record's settings and the seven edit texts that one calculation starts from.
struct RecalculationInput
{
    int nMode = ModeFlow;
    int bRound = 0;
    int bLitres = 0;
    int nMedium = 0;
    int nMaterial = 0;
    std::string temperature = "20";
    std::string flowM3h;
    std::string flowLs;
    std::string velocity;
    std::string side1;
    std::string side2;
    std::string diameter;
};

inline CSizingRecord RecordFor(const RecalculationInput& in)
{
    CSizingRecord record;
    record.m_nMode = in.nMode;
    record.m_bRound = in.bRound;
    record.m_bLitres = in.bLitres;
    record.m_nMedium = in.nMedium;
    record.m_dRoughness = WallRoughness(in.nMaterial);
    return record;
}

inline RecalculationFigures Recalculate(CSizingRecord& record, const RecalculationInput& in)
{
    return RecalculateRecord(record, {in.temperature, in.flowM3h, in.flowLs, in.velocity, in.side1, in.side2,
                                      in.diameter});
}

// What the seven fields and the three size and ratio statics show after a calculation.
struct ShownTexts
{
    std::string temperature;
    std::string flowM3h;
    std::string flowLs;
    std::string velocity;
    std::string side1;
    std::string side2;
    std::string diameter;
    std::string ductSize;
    std::string pipeSize;
    std::string sideRatio;

    bool operator==(const ShownTexts&) const = default;
};

// The two gradient statics.
struct GradientTexts
{
    std::string duct;
    std::string pipe;

    bool operator==(const GradientTexts&) const = default;
};

inline ShownTexts ShownBy(const CSizingRecord& r)
{
    return {r.m_strTemperature, r.m_strFlowM3h, r.m_strFlowLs,   r.m_strVelocity,
            r.m_strSide1,       r.m_strSide2,   r.m_strDiameter, r.m_strDuctSize,
            r.m_strPipeSize,    r.m_strSideRatio};
}

inline GradientTexts GradientsShownBy(const CSizingRecord& r)
{
    return {r.m_strDuctGradient, r.m_strPipeGradient};
}

inline void PrintTo(const ShownTexts& t, std::ostream* os)
{
    *os << "temperature '" << t.temperature << "' m3/h '" << t.flowM3h << "' l/s '" << t.flowLs
        << "' velocity '" << t.velocity << "' side1 '" << t.side1 << "' side2 '" << t.side2
        << "' diameter '" << t.diameter << "' duct '" << t.ductSize << "' pipe '" << t.pipeSize
        << "' ratio '" << t.sideRatio << "'";
}

inline void PrintTo(const GradientTexts& t, std::ostream* os)
{
    *os << "duct '" << t.duct << "' pipe '" << t.pipe << "'";
}
