/*
 * Writes a sized network as German text: the head, a line per section with its warnings beneath,
 * the summary and, where the result has valves, the balancing table. The parts are appended to one
 * string, which the loops over the sections send to the stream and empty whenever it reaches
 * kOutputBlockBytes, so a large network is not held as one text. What remains is written at the
 * very end. Ids, the critical path and the table's cells pass through WithoutControlBytes before
 * they are printed.
 */
#include "network/NetworkReport.h"

#include "network/BalancingTexts.h"
#include "network/NetworkInput.h"
#include "network/NetworkTexts.h"
#include "network/OutputBlocks.h"
#include "formats/QuotedText.h"
#include "numtext/Blanks.h"
#include "numtext/ShortestText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr std::string_view kBalancingColumnGap = "  ";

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
    // Fittings may be absent from the whole result or just from this row; either way the plain
    // zeta stands alone.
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
    // Throttling is computed for outlets alone; for other sections the figure has no meaning.
    if (figures.bOutlet)
        out += ", Drosselung " + t[TextThrottle] + " Pa";
    out += '\n';
    // WarningsOf finds the row's warnings by binary search, so result.warnings must be sorted by
    // row, as SizeNetwork leaves them.
    for (const SectionWarning& warning : WarningsOf(result, row))
        out += "  Warnung: " + warning.text + '\n';
}
// Characters as a terminal lays them out: UTF-8's lead bytes.
std::size_t Width(std::string_view text)
{
    // Continuation bytes have the form 10xxxxxx, which the mask turns into 0x80, and are not
    // counted. "m³/h" has 5 bytes but a width of 4.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void AppendCell(std::string& out, std::string_view text, std::size_t width, bool bRight)
{
    // width must be at least the text's own, or the unsigned subtraction wraps. "12.0" in a column
    // of 6 gets two blanks, in front when bRight is set, else behind.
    const std::string padding(width - Width(text), ' ');
    out += bRight ? padding + std::string(text) : std::string(text) + padding;
}

// "Hydraulischer Abgleich" and its table, each column as wide as its widest text, numbers to the
// right. Its rows are made twice, for the widths and for the lines, rather than kept: a network may
// have a million outlets.
void WriteBalancing(std::ostream& out, std::string& text, const NetworkTable& table, const NetworkResult& result,
                    const NetworkOptions& options)
{
    // text may still hold the end of the summary when this starts. The table is appended to the
    // same string, which keeps the output in order.
    BalancingRows rows(table, result, options);
    const std::vector<BalancingColumn>& columns = rows.Columns();
    std::vector<std::size_t> widths;
    for (const BalancingColumn& column : columns)
        widths.push_back(Width(column.caption));
    std::vector<std::string> cells;
    for (std::size_t row = 0; row < result.sections.size(); ++row)
    {
        if (!result.sections[row].bOutlet)
            continue;
        rows.Fill(row, cells);
        // Measured without control bytes, just as the cell is printed below. Both passes have to
        // skip the same rows and clean the cells alike, or a cell could be wider than its column.
        for (std::size_t i = 0; i < cells.size(); ++i)
            widths[i] = std::max(widths[i], Width(WithoutControlBytes(cells[i])));
    }
    // Takes a function from column index to text, so the captions and the rows are laid out by the
    // same code.
    const auto appendLine = [&](const auto& textOf) {
        for (std::size_t i = 0; i < widths.size(); ++i)
        {
            if (i > 0)
                text += kBalancingColumnGap;
            AppendCell(text, textOf(i), widths[i], columns[i].bNumber);
        }
        text += '\n';
    };
    text += '\n';
    text += kBalancingTitle;
    text += '\n';
    appendLine([&](std::size_t i) { return columns[i].caption; });
    for (std::size_t row = 0; row < result.sections.size(); ++row)
    {
        if (!result.sections[row].bOutlet)
            continue;
        rows.Fill(row, cells);
        appendLine([&](std::size_t i) { return WithoutControlBytes(cells[i]); });
        // Tested after a whole line, so a block may run somewhat over the limit. The rest below it
        // is left in text for WriteNetworkReport to write.
        if (text.size() >= kOutputBlockBytes)
        {
            out << text;
            text.clear();
        }
    }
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

    // Looked up once for all rows. The loop relies on the table having an id column whenever the
    // result has sections.
    const std::optional<std::size_t> idColumn = ColumnIndex(table, kColumnId);
    // Kept outside the loop and refilled for each row, so the strings can reuse their storage.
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
    // The critical path is made up of section ids from the input, so its control bytes are dropped
    // as they are in the section lines.
    for (const auto& [key, value] : SummaryTexts(result, options))
        AppendCaptioned(text, SummaryCaption(key, options), key == "critical_path" ? WithoutControlBytes(value) : value);
    if (result.valves)
        WriteBalancing(out, text, table, result, options);
    // Sends what the loops left below the block size; for a small network that is the whole
    // report.
    out << text;
}
