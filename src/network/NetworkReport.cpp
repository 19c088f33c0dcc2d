#include "network/NetworkReport.h"

#include "network/NetworkInput.h"
#include "network/NetworkTexts.h"
#include "network/OutputBlocks.h"
#include "formats/QuotedText.h"
#include "numtext/Blanks.h"
#include "numtext/ShortestText.h"

#include <string>

namespace
{
void AppendCaptioned(std::string& out, std::string_view caption, std::string_view text)
{
    out += caption;
    out += ": ";
    out += text;
    out += '\n';
}

// "1.5", or with fittings listed "1.5 + 2.03 (Formstücke)".
std::string ZetaText(const NetworkResult& result, std::size_t row)
{
    std::string text = ShortestText(result.sections[row].dZeta);
    if (result.fittings && !result.fittings->Of(row).empty())
        text += " + " + FittingsZetaText(result, row) + " (Formstücke)";
    return text;
}

// "Teilstrecke B: 1200 m³/h (333.33 l/s), (400×300) mm, (water: "652 l/h (643 kg/h), DN 15, ...") v = 2.78 m/s, R = 0.27 Pa/m, R·L = 2.7 Pa,
// Σζ = 1.2, Z = 5.6 Pa, Strecke 8.3 Pa, Weg 24.6 Pa, Drosselung 12.0 Pa"
void AppendSection(std::string& out, std::string_view id, const NetworkResult& result, std::size_t row,
                   const SectionTextRow& t)
{
    const SectionFigures& figures = result.sections[row];
    out += "Teilstrecke ";
    out += WithoutControlBytes(id);
    out += ": " + SectionFlowText(result, row, t) + ", " + t[TextSize] + ", v = " + t[TextVelocity] +
           " m/s, R = " + t[TextGradient] + " Pa/m, R·L = " + t[TextFriction] + " Pa, Σζ = " +
           ZetaText(result, row) + ", Z = " + t[TextFittings] + " Pa, Strecke " + t[TextSection] + " Pa, Weg " +
           t[TextPath] + " Pa";
    if (figures.bOutlet)
        out += ", Drosselung " + t[TextThrottle] + " Pa";
    out += '\n';
    for (const SectionWarning& warning : WarningsOf(result, row))
        out += "  Warnung: " + warning.text + '\n';
}
} // namespace

void WriteNetworkReport(std::ostream& out, const NetworkTable& table, const NetworkResult& result,
                        const NetworkOptions& options)
{
    std::string text;
    for (const auto& [caption, value] : HeadTexts(options))
        AppendCaptioned(text, caption, value);
    if (result.fittings)
    {
        const auto [caption, value] = FittingsHeadText(options);
        AppendCaptioned(text, caption, value);
    }
    text += '\n';

    const std::optional<std::size_t> idColumn = ColumnIndex(table, kColumnId);
    SectionTextRow texts;
    for (std::size_t row = 0; row < result.sections.size(); ++row)
    {
        FillSectionTexts(result, row, texts);
        AppendSection(text, TrimBlanks(table.Cell(row, *idColumn)), result, row, texts);
        if (text.size() >= kOutputBlockBytes)
        {
            out << text;
            text.clear();
        }
    }
    text += '\n';
    for (const auto& [key, value] : SummaryTexts(result, options))
        AppendCaptioned(text, SummaryCaption(key, options), key == "critical_path" ? WithoutControlBytes(value) : value);
    out << text;
}
