#include "cli/TextReport.h"

#include "cli/Captions.h"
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

void AppendInputLine(std::string& out, Input input, std::string_view text)
{
    const InputCaption& caption = CaptionOf(input);
    AppendLine(out, caption.caption, text, caption.unit);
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
    AppendInputLine(out, Input::Medium, kMediumTexts[static_cast<std::size_t>(request.medium)]);
    AppendInputLine(out, Input::Material, kWallMaterialTexts[static_cast<std::size_t>(request.material)]);
    AppendInputLine(out, Input::Temperature, r.m_strTemperature);
    AppendInputLine(out, Input::FlowM3h, r.m_strFlowM3h);
    AppendInputLine(out, Input::FlowLs, r.m_strFlowLs);
    AppendInputLine(out, Input::Velocity, r.m_strVelocity);
    AppendInputLine(out, Input::Side1, r.m_strSide1);
    AppendInputLine(out, Input::Side2, r.m_strSide2);
    AppendInputLine(out, Input::Diameter, r.m_strDiameter);
    AppendResultLine(out, "Druckgefälle Kanal", r.m_strDuctSize, r.m_strDuctGradient);
    AppendLine(out, "Kanal-Seitenverhältnis", r.m_strSideRatio);
    AppendResultLine(out, "Druckgefälle Rohr", r.m_strPipeSize, r.m_strPipeGradient);
    return out;
}
