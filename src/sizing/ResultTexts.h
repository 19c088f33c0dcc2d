#pragma once

#include <optional>
#include <string>
#include <string_view>

// "(side 1×side 2) mm" from the texts the side fields show; empty unless both sides are not zero.
std::string DuctSizeText(double dSide1, double dSide2, std::string_view strSide1, std::string_view strSide2);

// "Ø diameter mm" from the text the diameter field shows; empty for a zero diameter.
std::string PipeSizeText(double dDiameter, std::string_view strDiameter);

// The larger side over the smaller; none unless both sides are not zero.
std::optional<double> SideRatio(double dSide1, double dSide2);

// "1:" and that ratio with 2 decimals; empty where there is none.
std::string SideRatioText(std::optional<double> ratio);

// "= gradient Pa/m" for air, "= gradient mbar/m" for water, from a gradient in Pa/m;
// none for a medium index that is neither.
std::optional<std::string> GradientText(double dPascalPerMetre, int nMedium);
