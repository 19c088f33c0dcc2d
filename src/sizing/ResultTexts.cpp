#include "sizing/ResultTexts.h"

#include "sizing/NotZero.h"
#include "sizing/SizingRecord.h"
#include "numtext/FormatFixed.h"
#include "physics/PressureGradient.h"

namespace
{
constexpr double kMillibarPerPascal = 0.01;
} // namespace

std::string DuctSizeText(double dSide1, double dSide2, std::string_view strSide1, std::string_view strSide2)
{
    if (!IsNotZero(dSide1) || !IsNotZero(dSide2))
        return {};
    std::string text = "(";
    text += strSide1;
    text += "×";
    text += strSide2;
    text += ") mm";
    return text;
}

std::string PipeSizeText(double dDiameter, std::string_view strDiameter)
{
    if (!IsNotZero(dDiameter))
        return {};
    std::string text = "Ø";
    text += strDiameter;
    text += " mm";
    return text;
}

std::optional<double> SideRatio(double dSide1, double dSide2)
{
    if (!IsNotZero(dSide1) || !IsNotZero(dSide2))
        return std::nullopt;
    const double dRatio1 = dSide1 / dSide2;
    const double dRatio2 = dSide2 / dSide1;
    return dRatio1 > dRatio2 ? dRatio1 : dRatio2;
}

std::string SideRatioText(std::optional<double> ratio)
{
    if (!ratio)
        return {};
    return "1:" + FormatFixed(*ratio, kDecimalsResult);
}

std::optional<std::string> GradientText(double dPascalPerMetre, int nMedium)
{
    switch (nMedium)
    {
    case MediumAir:
        return "= " + FormatFixed(dPascalPerMetre, kDecimalsResult) + " Pa/m";
    case MediumWater:
        return "= " + FormatFixed(dPascalPerMetre * kMillibarPerPascal, kDecimalsResult) + " mbar/m";
    default:
        return std::nullopt;
    }
}
