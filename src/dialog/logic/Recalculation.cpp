#include "dialog/logic/Recalculation.h"

#include "dialog/logic/CrossSection.h"
#include "dialog/logic/NotZero.h"
#include "dialog/logic/ResultTexts.h"
#include "numtext/FormatFixed.h"
#include "numtext/ReadDecimalText.h"
#include "physics/PressureGradient.h"

#include <optional>
#include <string>
#include <utility>

namespace
{
constexpr double kCubicMetresPerHourPerLitreSecond = 3.6;
constexpr double kLitresSecondPerCubicMetreHour = 0.2777777777777778; // the double nearest 1 / 3.6
constexpr double kLitresPerMillimetreSquareMetre = 0.001;              // mm² × m/s gives l/s ÷ 1000
constexpr double kSquareMetresPerLitre = 0.001;                        // l/s ÷ m/s gives m² × 1000
constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kSquareMillimetresPerSquareMetre = 1000000.0;
constexpr double kMinTemperature = 0.0;
constexpr double kMaxTemperature = 100.0;

// Own copies of the field texts: the reads below rewrite the record's strings, which the
// caller's views may point into, and side 2 is read more than once.
struct FieldTextCopies
{
    explicit FieldTextCopies(const SizingFieldTexts& texts)
        : temperature(texts.temperature), flowM3h(texts.flowM3h), flowLs(texts.flowLs),
          velocity(texts.velocity), side1(texts.side1), side2(texts.side2), diameter(texts.diameter)
    {
    }

    std::string temperature;
    std::string flowM3h;
    std::string flowLs;
    std::string velocity;
    std::string side1;
    std::string side2;
    std::string diameter;
};

// The physics admits 0 to 100 °C only.
void ReadTemperature(CSizingRecord& r, const std::string& text)
{
    r.m_dTemperature = ReadDecimalText(text, kDecimalsTemperature, r.m_strTemperature);
    if (r.m_dTemperature < kMinTemperature)
    {
        r.m_dTemperature = kMinTemperature;
        r.m_strTemperature = FormatFixed(kMinTemperature, kDecimalsTemperature);
    }
    else if (r.m_dTemperature > kMaxTemperature)
    {
        r.m_dTemperature = kMaxTemperature;
        r.m_strTemperature = FormatFixed(kMaxTemperature, kDecimalsTemperature);
    }
}

void ReadSide2(CSizingRecord& r, const FieldTextCopies& in)
{
    r.m_dSide2 = ReadDecimalText(in.side2, kDecimalsSide, r.m_strSide2);
}

// The flow field in use, and the other one converted from it.
void ReadFlow(CSizingRecord& r, const FieldTextCopies& in)
{
    if (r.m_bLitres == 0)
    {
        r.m_dFlowM3h = ReadDecimalText(in.flowM3h, kDecimalsFlowM3h, r.m_strFlowM3h);
        r.m_dFlowLs = r.m_dFlowM3h * kLitresSecondPerCubicMetreHour;
        r.m_strFlowLs = FormatFixed(r.m_dFlowLs, kDecimalsFlowLs);
    }
    else
    {
        r.m_dFlowLs = ReadDecimalText(in.flowLs, kDecimalsFlowLs, r.m_strFlowLs);
        r.m_dFlowM3h = r.m_dFlowLs * kCubicMetresPerHourPerLitreSecond;
        r.m_strFlowM3h = FormatFixed(r.m_dFlowM3h, kDecimalsFlowM3h);
    }
    ReadSide2(r, in);
}

void ReadVelocity(CSizingRecord& r, const FieldTextCopies& in)
{
    r.m_dVelocity = ReadDecimalText(in.velocity, kDecimalsVelocity, r.m_strVelocity);
    ReadSide2(r, in);
}

// The cross-section as entered, and its equal-area counterpart: the round pipe of a duct,
// or the square duct of a round pipe.
void ReadCrossSection(CSizingRecord& r, const FieldTextCopies& in)
{
    if (r.m_bRound == 0)
    {
        r.m_dSide1 = ReadDecimalText(in.side1, kDecimalsSide, r.m_strSide1);
        ReadSide2(r, in);
        r.m_dDiameter = EquivalentDiameter(r.m_dSide1, r.m_dSide2);
        r.m_strDiameter = FormatFixed(r.m_dDiameter, kDecimalsDiameter);
    }
    else
    {
        r.m_dDiameter = ReadDecimalText(in.diameter, kDecimalsDiameter, r.m_strDiameter);
        const double dSide = EqualAreaSquareSide(r.m_dDiameter);
        r.m_dSide1 = dSide;
        r.m_dSide2 = dSide;
        r.m_strSide1 = FormatFixed(dSide, kDecimalsSide);
        r.m_strSide2 = FormatFixed(dSide, kDecimalsSide);
    }
}

double FlowInLitresPerSecond(const CSizingRecord& r)
{
    return r.m_bLitres != 0 ? r.m_dFlowLs : r.m_dFlowM3h * kLitresSecondPerCubicMetreHour;
}

void ComputeFlow(CSizingRecord& r)
{
    if (r.m_bRound == 0)
        r.m_dFlowLs = r.m_dSide2 * r.m_dSide1 * r.m_dVelocity * kLitresPerMillimetreSquareMetre;
    else
        r.m_dFlowLs = CircleArea(r.m_dDiameter) * r.m_dVelocity * kLitresPerMillimetreSquareMetre;
    r.m_strFlowLs = FormatFixed(r.m_dFlowLs, kDecimalsFlowLs);
    r.m_dFlowM3h = r.m_dFlowLs * kCubicMetresPerHourPerLitreSecond;
    r.m_strFlowM3h = FormatFixed(r.m_dFlowM3h, kDecimalsFlowM3h);
}

void ComputeVelocity(CSizingRecord& r)
{
    const double dFlow = FlowInLitresPerSecond(r);
    if (r.m_bRound == 0)
    {
        const double dArea = r.m_dSide2 * r.m_dSide1 * kLitresPerMillimetreSquareMetre;
        r.m_dVelocity = dArea > 0.0 ? dFlow / dArea : 0.0;
    }
    else
    {
        const double dArea = CircleArea(r.m_dDiameter);
        r.m_dVelocity = dArea > 0.0 ? dFlow / dArea * kMillimetresPerMetre : 0.0;
    }
    r.m_strVelocity = FormatFixed(r.m_dVelocity, kDecimalsVelocity);
}

// Always the duct with the given side 2; the round-pipe flag plays no part.
void ComputeDimensions(CSizingRecord& r)
{
    const double dFlow = FlowInLitresPerSecond(r);
    const double dArea = r.m_dVelocity > 0.0 ? dFlow / r.m_dVelocity * kSquareMetresPerLitre : 0.0;
    r.m_dSide1 = r.m_dSide2 > 0.0 ? dArea / r.m_dSide2 * kSquareMillimetresPerSquareMetre : 0.0;
    r.m_strSide1 = FormatFixed(r.m_dSide1, kDecimalsSide);
    r.m_dDiameter = dArea > 0.0 ? DiameterOfCircleArea(dArea) * kMillimetresPerMetre : 0.0;
    r.m_strDiameter = FormatFixed(r.m_dDiameter, kDecimalsDiameter);
}

void BuildSizeTexts(CSizingRecord& r, RecalculationFigures& figures)
{
    r.m_strDuctSize = DuctSizeText(r.m_dSide1, r.m_dSide2, r.m_strSide1, r.m_strSide2);
    r.m_strPipeSize = PipeSizeText(r.m_dDiameter, r.m_strDiameter);
    figures.sideRatio = SideRatio(r.m_dSide1, r.m_dSide2);
    r.m_strSideRatio = SideRatioText(figures.sideRatio);
}

void ShowGradient(CSizingRecord& r, std::string& strText, std::optional<double>& figure, double dGradient)
{
    figure = dGradient;
    r.m_dGradient = dGradient;
    if (std::optional<std::string> text = GradientText(dGradient, r.m_nMedium))
        strText = std::move(*text);
}

// A gradient that cannot be computed leaves its text and m_dGradient as the previous run left them.
void UpdateGradients(CSizingRecord& r, RecalculationFigures& figures)
{
    if (IsNotZero(r.m_dSide1) && IsNotZero(r.m_dSide2))
        ShowGradient(r, r.m_strDuctGradient, figures.ductGradient,
                     PressureGradient(ShapeRect, r.m_nMedium, r.m_dVelocity, r.m_dSide1, r.m_dSide2,
                                      r.m_dRoughness, r.m_dTemperature));
    if (IsNotZero(r.m_dDiameter))
        ShowGradient(r, r.m_strPipeGradient, figures.pipeGradient,
                     PressureGradient(ShapeRound, r.m_nMedium, r.m_dVelocity, r.m_dDiameter, 0.0,
                                      r.m_dRoughness, r.m_dTemperature));
}
} // namespace

SizingFieldTexts FieldTextsOf(const CSizingRecord& record)
{
    return {record.m_strTemperature, record.m_strFlowM3h, record.m_strFlowLs, record.m_strVelocity,
            record.m_strSide1,       record.m_strSide2,   record.m_strDiameter};
}

RecalculationFigures RecalculateRecord(CSizingRecord& record, const SizingFieldTexts& texts)
{
    const FieldTextCopies in(texts);
    const int nMode = record.m_nMode;

    ReadTemperature(record, in.temperature);
    if (nMode == ModeVelocity || nMode == ModeDimensions)
        ReadFlow(record, in);
    if (nMode == ModeFlow || nMode == ModeDimensions)
        ReadVelocity(record, in);
    if (nMode == ModeFlow || nMode == ModeVelocity)
        ReadCrossSection(record, in);

    switch (nMode)
    {
    case ModeFlow:
        ComputeFlow(record);
        break;
    case ModeVelocity:
        ComputeVelocity(record);
        break;
    case ModeDimensions:
        ComputeDimensions(record);
        break;
    default:
        break;
    }

    RecalculationFigures figures;
    BuildSizeTexts(record, figures);
    UpdateGradients(record, figures);
    return figures;
}
