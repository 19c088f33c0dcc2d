#include "dialog/companion/DesignSummary.h"

#include "dialog/companion/DesignLabels.h"
#include "sizing/ExactFieldText.h"

#include <cstddef>
#include <initializer_list>

namespace
{
// Columns of the table, in characters, wide enough for the longest label and figure.
constexpr std::size_t kLabelColumn = 32;
constexpr std::size_t kFigureColumn = 30;

std::size_t CharacterCount(std::string_view utf8)
{
    std::size_t nCount = 0;
    for (const char c : utf8)
    {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++nCount;
    }
    return nCount;
}

void AppendPadded(std::string& out, std::string_view text, std::size_t nWidth)
{
    out += text;
    for (std::size_t n = CharacterCount(text); n < nWidth; ++n)
        out += ' ';
}

void AppendLine(std::string& out, std::initializer_list<std::string_view> parts)
{
    for (const std::string_view part : parts)
        out += part;
    out += '\n';
}

// A result line of the dialog: its caption, the size and the gradient as the dialog shows them.
void AppendResult(std::string& out, std::string_view caption, const std::string& size, const std::string& gradient)
{
    std::string value = size;
    if (!size.empty() && !gradient.empty())
        value += ' ';
    value += gradient;
    AppendLine(out, {caption, ": ", value.empty() ? kNoFigure : std::string_view(value)});
}

void AppendRow(std::string& out, std::string_view label, const std::string& duct, const std::string& pipe)
{
    AppendPadded(out, label, kLabelColumn);
    AppendPadded(out, duct, kFigureColumn);
    out += pipe;
    out += '\n';
}

void AppendHeading(std::string& out, const std::string& heading)
{
    out += '\n';
    AppendRow(out, heading, std::string(kHeadingDuct), std::string(kHeadingPipe));
}

std::string Input(const std::optional<double>& value)
{
    return value ? ExactFieldText(*value) : std::string(kNoFigure);
}

void AppendDialog(std::string& out, const CSizingRecord& r, const ListTexts& lists)
{
    AppendLine(out, {"Medium: ", lists.medium});
    AppendLine(out, {"Rohrart: ", lists.material});
    AppendLine(out, {"Temperatur des Mediums: ", r.m_strTemperature, " °C"});
    AppendLine(out, {"Volumenstrom: ", r.m_strFlowM3h, " m³/h = ", r.m_strFlowLs, " l/s"});
    AppendLine(out, {"Geschwindigkeit: ", r.m_strVelocity, " m/s"});
    AppendResult(out, "Druckgefälle Kanal", r.m_strDuctSize, r.m_strDuctGradient);
    AppendLine(out, {"Kanal-Seitenverhältnis: ", r.m_strSideRatio.empty() ? kNoFigure : r.m_strSideRatio});
    AppendResult(out, "Druckgefälle Rohr", r.m_strPipeSize, r.m_strPipeGradient);
}

void AppendFigures(std::string& out, const DesignTexts& t)
{
    AppendHeading(out, std::string(kHeadingFigures));
    AppendRow(out, kLabelSize, t.duct.size, t.pipe.size);
    AppendRow(out, kLabelHydraulicDiameter, t.duct.hydraulicDiameter, t.pipe.hydraulicDiameter);
    AppendRow(out, kLabelReynolds, t.duct.reynolds, t.pipe.reynolds);
    AppendRow(out, kLabelFrictionFactor, t.duct.frictionFactor, t.pipe.frictionFactor);
    AppendRow(out, kLabelRegime, t.duct.regime, t.pipe.regime);
    AppendRow(out, kLabelDynamicPressure, t.duct.dynamicPressure, t.pipe.dynamicPressure);
    AppendRow(out, kLabelGradient, t.duct.gradient, t.pipe.gradient);
    AppendRow(out, kLabelDensity, t.duct.density, t.pipe.density);
    AppendRow(out, kLabelViscosity, t.duct.viscosity, t.pipe.viscosity);
    AppendRow(out, kLabelRoughness, t.duct.roughness, t.pipe.roughness);
}

void AppendStandard(std::string& out, const DesignTexts& t)
{
    AppendHeading(out, std::string(kHeadingStandard));
    AppendRow(out, kLabelSeries, t.duct.series, t.pipe.series);
    AppendRow(out, kLabelStandardSize, t.duct.standardSize, t.pipe.standardSize);
    AppendRow(out, kLabelStandardVelocity, t.duct.standardVelocity, t.pipe.standardVelocity);
    AppendRow(out, kLabelStandardGradient, t.duct.standardGradient, t.pipe.standardGradient);
}

void AppendRun(std::string& out, const DesignInputs& in, const DesignTexts& t)
{
    if (!in.dLength && !in.dZeta)
        return;
    AppendHeading(out, std::string(kHeadingRun) + ", L = " + Input(in.dLength) + " m, Σζ = " + Input(in.dZeta));
    AppendRow(out, kLabelRunFriction, t.duct.runFriction, t.pipe.runFriction);
    AppendRow(out, kLabelRunFittings, t.duct.runFittings, t.pipe.runFittings);
    AppendRow(out, kLabelRunTotal, t.duct.runTotal, t.pipe.runTotal);
}

void AppendTarget(std::string& out, const DesignInputs& in, const DesignTexts& t)
{
    if (!in.dTargetGradient)
        return;
    AppendHeading(out, std::string(kHeadingTarget) + ", R = " + Input(in.dTargetGradient) + " Pa/m");
    AppendRow(out, kLabelTargetSize, t.duct.targetSize, t.pipe.targetSize);
    AppendRow(out, kLabelTargetStandard, t.duct.targetStandard, t.pipe.targetStandard);
    if (!t.targetNote.empty())
        AppendLine(out, {t.targetNote});
}

void AppendHeat(std::string& out, const DesignInputs& in, const DesignTexts& t)
{
    if (t.heatFlow == kNoFigure)
        return;
    out += '\n';
    AppendLine(out, {kHeadingHeat, ": ", Input(in.dHeatOutput), " kW, ΔT = ", Input(in.dTemperatureDifference),
                     " K: ", t.heatFlow});
}
} // namespace

std::string DesignSummary(const CSizingRecord& record, const ListTexts& lists, const DesignInputs& inputs,
                          const DesignTexts& texts)
{
    std::string out;
    AppendLine(out, {kDesignCaption});
    out += '\n';
    AppendDialog(out, record, lists);
    AppendFigures(out, texts);
    AppendStandard(out, texts);
    AppendRun(out, inputs, texts);
    AppendTarget(out, inputs, texts);
    AppendHeat(out, inputs, texts);
    return out;
}
