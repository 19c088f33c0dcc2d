#include "cli/TextReport.h"

#include "physics/WallMaterials.h"

#include <string_view>

namespace
{
void AppendLine(std::string& out, std::string_view caption, std::string_view text, std::string_view unit = {})
{
    out += caption;
    out += ':';
    if (!text.empty())
    {
        out += ' ';
        out += text;
    }
    if (!unit.empty())
    {
        out += ' ';
        out += unit;
    }
    out += '\n';
}

// A size and its gradient share a caption in the dialog; either may be empty.
void AppendResultLine(std::string& out, std::string_view caption, std::string_view size, std::string_view gradient)
{
    std::string text(size);
    if (!size.empty() && !gradient.empty())
        text += ' ';
    text += gradient;
    AppendLine(out, caption, text);
}
} // namespace

std::string TextReport(const CalculationRequest& request, const CalculationResult& result)
{
    const CSizingRecord& r = result.record;
    std::string out;
    AppendLine(out, "Medium", kMediumTexts[static_cast<std::size_t>(request.medium)]);
    AppendLine(out, "Rohrart", kWallMaterialTexts[static_cast<std::size_t>(request.material)]);
    AppendLine(out, "Temperatur des Mediums", r.m_strTemperature, "°C");
    AppendLine(out, "Volumenstrom", r.m_strFlowM3h, "m³/h");
    AppendLine(out, "Volumenstrom", r.m_strFlowLs, "l/s");
    AppendLine(out, "Geschwindigkeit", r.m_strVelocity, "m/s");
    AppendLine(out, "Kanalseite 1", r.m_strSide1, "mm");
    AppendLine(out, "Kanalseite 2", r.m_strSide2, "mm");
    AppendLine(out, "Durchmesser", r.m_strDiameter, "mm");
    AppendResultLine(out, "Druckgefälle Kanal", r.m_strDuctSize, r.m_strDuctGradient);
    AppendLine(out, "Kanal-Seitenverhältnis", r.m_strSideRatio);
    AppendResultLine(out, "Druckgefälle Rohr", r.m_strPipeSize, r.m_strPipeGradient);
    return out;
}
