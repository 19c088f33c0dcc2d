#include "dialog/companion/DesignSummary.h"

#include "design/DesignTexts.h"
#include "dialog/companion/DesignLabels.h"
#include "numtext/Blanks.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace
{
// The headings of the pieces, in the order of DesignPiece.
constexpr std::array<std::string_view, kDesignPieceCount> kHeadings = {kHeadingDetails, kHeadingStandard,
                                                                       kHeadingTarget, kHeadingRun, kHeadingHeat};

void AppendLine(std::string& out, std::string_view caption, std::string_view text)
{
    out += caption;
    out += ":\t";
    out += text.empty() ? kNoFigure : text;
    out += '\n';
}

// A result line of the dialog: the size and the gradient as the dialog shows them.
void AppendResult(std::string& out, std::string_view caption, const std::string& size, const std::string& gradient)
{
    std::string value = size;
    if (!size.empty() && !gradient.empty())
        value += ' ';
    value += gradient;
    AppendLine(out, caption, value);
}

void AppendDialog(std::string& out, const DesignView& view)
{
    const CSizingRecord& r = view.record;
    AppendLine(out, "Medium", view.lists.medium);
    AppendLine(out, "Rohrart", view.lists.material);
    AppendLine(out, "Temperatur des Mediums", r.m_strTemperature + " °C");
    AppendLine(out, "Volumenstrom", r.m_strFlowM3h + " m³/h = " + r.m_strFlowLs + " l/s");
    AppendLine(out, "Geschwindigkeit", r.m_strVelocity + " m/s");
    AppendResult(out, "Druckgefälle Kanal", r.m_strDuctSize, r.m_strDuctGradient);
    AppendLine(out, "Kanal-Seitenverhältnis", r.m_strSideRatio);
    AppendResult(out, "Druckgefälle Rohr", r.m_strPipeSize, r.m_strPipeGradient);
}

// The inputs of a piece as typed, each with its message where it is not used.
void AppendInputs(std::string& out, const DesignView& view, const DesignForm& form, DesignPiece piece)
{
    for (std::size_t i = 0; i < kDesignInputCount; ++i)
    {
        if (RuleOf(static_cast<DesignInput>(i)).piece != piece)
            continue;
        std::string text(TrimBlanks(view.inputs[i]));
        if (!form.messages[i].empty())
            text += "\t" + form.messages[i];
        AppendLine(out, kInputLabels[i], text);
    }
}

void AppendPiece(std::string& out, const DesignView& view, const DesignForm& form, const DesignResult& design,
                 DesignPiece piece)
{
    const std::vector<std::string> texts = SectionTexts(form, design, piece);
    if (texts.empty())
        return;
    out += '\n';
    out += kHeadings[static_cast<std::size_t>(piece)];
    out += '\n';
    if (piece == DesignPiece::Standard)
        AppendLine(out, kLabelSeries, kPipeSeriesTexts[PipeSeriesIndex(view.PipeSeries())]);
    AppendInputs(out, view, form, piece);
    const std::span<const DesignLineSpec> lines = LinesOf(piece);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (ShowsLine(design.nMedium, lines[i]))
            AppendLine(out, lines[i].caption, texts[i]);
}
} // namespace

std::string DesignSummary(const DesignView& view)
{
    const DesignForm form = view.Form();
    const DesignResult design = view.Design(form);
    std::string out(kDesignCaption);
    out += "\n\n";
    AppendDialog(out, view);
    for (std::size_t piece = 0; piece < kDesignPieceCount; ++piece)
        AppendPiece(out, view, form, design, static_cast<DesignPiece>(piece));
    return out;
}
