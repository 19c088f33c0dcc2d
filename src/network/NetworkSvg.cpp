#include "network/NetworkSvg.h"

#include "network/NetworkInput.h"
#include "network/NetworkTexts.h"
#include "network/OutputBlocks.h"
#include "network/SchematicLayout.h"
#include "network/WaterFlows.h"
#include "numtext/Blanks.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace
{
// The drawing's grid, in whole px: one column per depth of the tree, one row per outlet.
constexpr std::size_t kMargin = 24;
constexpr std::size_t kHeadHeight = 24; // the line with the critical path and the fan or pump pressure
constexpr std::size_t kColumnWidth = 200;
constexpr std::size_t kRowHeight = 64;
constexpr std::size_t kOutletTextWidth = 160;
constexpr std::size_t kLabelAbove = 6;
constexpr std::size_t kLabelBelow = 16;
constexpr std::size_t kOutletBelow = 32;
constexpr std::size_t kLabelIndent = 8;
constexpr std::size_t kOutletRadius = 4;
constexpr std::string_view kFont = "DejaVu Sans, Verdana, sans-serif";
constexpr std::string_view kLineColour = "#3b5b7a";
constexpr std::string_view kCriticalColour = "#c0392b";
constexpr std::string_view kLineWidth = "2";
constexpr std::string_view kCriticalLineWidth = "4";

// The widest drawing: librsvg, which renders SVG for many viewers and converters, makes no
// picture wider than 32767 px (rsvg-convert 2.54 refuses 32768: "Librsvg currently cannot render
// to images bigger than that"). A deeper tree folds into bands of as many columns as fit.
constexpr std::size_t kMaxWidth = 32767;
constexpr std::size_t kColumnsPerBand = (kMaxWidth - 2 * kMargin - kOutletTextWidth) / kColumnWidth;
constexpr std::size_t kBandGap = 16;   // for the lines that lead on to the band below
constexpr std::size_t kFoldReach = 12; // beyond the outlets' marks at the band's end


// Text made fit for XML: markup characters as references, control bytes (which XML 1.0 forbids)
// as U+FFFD.
std::string XmlText(std::string_view text)
{
    std::string out;
    for (const char c : text)
    {
        switch (c)
        {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
                out += "\xEF\xBF\xBD";
            else
                out += c;
        }
    }
    return out;
}

std::string Px(std::size_t value)
{
    return std::to_string(value);
}

std::size_t BandTop(const SchematicLayout& layout, std::size_t band)
{
    return kMargin + kHeadHeight + layout.bandFirstRows[band] * kRowHeight + band * kBandGap;
}

// The middle of a cell's row, where its section's line runs.
std::size_t RowMiddle(const SchematicCell& cell)
{
    return kMargin + kHeadHeight + cell.nRow * kRowHeight + cell.nBand * kBandGap + kRowHeight / 2;
}

std::size_t ColumnLeft(std::size_t column)
{
    return kMargin + column * kColumnWidth;
}

std::string Stroke(bool bCritical)
{
    return "stroke=\"" + std::string(bCritical ? kCriticalColour : kLineColour) + "\" stroke-width=\"" +
           std::string(bCritical ? kCriticalLineWidth : kLineWidth) + "\"";
}

// The line down from the parent's row. A section that begins a band below its parent's is led
// there from the end of its parent's line: beside the band's end, along the gap between the
// bands, and down at the band's start.
void AppendRiser(std::string& out, const SchematicLayout& layout, std::size_t parentRow, std::size_t row,
                 bool bCritical)
{
    const SchematicCell& cell = layout.cells[row];
    const SchematicCell& parent = layout.cells[parentRow];
    const std::size_t x = ColumnLeft(cell.nColumn);
    const std::size_t y = RowMiddle(cell);
    const std::size_t yParent = RowMiddle(parent);
    if (parent.nBand == cell.nBand)
    {
        out += "<line x1=\"" + Px(x) + "\" y1=\"" + Px(yParent) + "\" x2=\"" + Px(x) + "\" y2=\"" + Px(y) + "\" " +
               Stroke(bCritical) + "/>\n";
        return;
    }
    const std::size_t xEnd = ColumnLeft(parent.nColumn + 1);
    const std::size_t xBeside = xEnd + kFoldReach;
    const std::size_t yGap = BandTop(layout, cell.nBand) - kBandGap / 2;
    out += "<polyline points=\"" + Px(xEnd) + "," + Px(yParent) + " " + Px(xBeside) + "," + Px(yParent) + " " +
           Px(xBeside) + "," + Px(yGap) + " " + Px(x) + "," + Px(yGap) + " " + Px(x) + "," + Px(y) +
           "\" fill=\"none\" " + Stroke(bCritical) + "/>\n";
}

void AppendSection(std::string& out, std::string_view id, const NetworkResult& result, const SectionTextRow& texts,
                   const SchematicLayout& layout, std::size_t row)
{
    const SectionFigures& figures = result.sections[row];
    const SchematicCell& cell = layout.cells[row];
    const std::size_t x1 = ColumnLeft(cell.nColumn);
    const std::size_t x2 = x1 + kColumnWidth;
    const std::size_t y = RowMiddle(cell);
    const std::string_view colour = figures.bCritical ? kCriticalColour : kLineColour;

    out += "<g data-section=\"" + XmlText(id) + "\"";
    if (figures.bCritical)
        out += " class=\"critical\"";
    out += ">\n";
    out += "<title>" + XmlText(id) + "</title>\n";
    if (figures.nParentRow != kNoSection)
        AppendRiser(out, layout, figures.nParentRow, row, figures.bCritical);
    out += "<line x1=\"" + Px(x1) + "\" y1=\"" + Px(y) + "\" x2=\"" + Px(x2) + "\" y2=\"" + Px(y) + "\" " +
           Stroke(figures.bCritical) + "/>\n";
    out += "<text x=\"" + Px(x1 + kLabelIndent) + "\" y=\"" + Px(y - kLabelAbove) + "\" font-weight=\"bold\">" +
           XmlText(id) + " <tspan font-weight=\"normal\">" + XmlText(texts[TextSize]) + "</tspan></text>\n";
    const std::string flow =
        result.water ? HourlyFlowText(*result.water, figures.dFlowLs) : texts[TextFlowM3h] + " m³/h";
    out += "<text x=\"" + Px(x1 + kLabelIndent) + "\" y=\"" + Px(y + kLabelBelow) + "\">" + flow + "</text>\n";
    if (figures.bOutlet)
    {
        out += "<circle cx=\"" + Px(x2) + "\" cy=\"" + Px(y) + "\" r=\"" + Px(kOutletRadius) + "\" fill=\"" +
               std::string(colour) + "\"/>\n";
        out += "<text x=\"" + Px(x1 + kLabelIndent) + "\" y=\"" + Px(y + kOutletBelow) + "\" fill=\"" +
               std::string(colour) + "\">Drosselung " + texts[TextThrottle] + " Pa</text>\n";
    }
    out += "</g>\n";
}

// "Ungünstigster Strang: A → B → E · Ventilatordruck: 231.1 Pa" above the tree.
void AppendHead(std::string& out, const NetworkResult& result, const NetworkOptions& options)
{
    std::string head;
    for (const auto& [key, text] : SummaryTexts(result, options))
    {
        if (key != "critical_path" && key != "pressure_pa")
            continue;
        if (!head.empty())
            head += " · ";
        head += SummaryCaption(key, options) + ": " + text;
    }
    out += "<text x=\"" + Px(kMargin) + "\" y=\"" + Px(kMargin) + "\" fill=\"" + std::string(kCriticalColour) + "\">" +
           XmlText(head) + "</text>\n";
}
} // namespace

void WriteNetworkSvg(std::ostream& out, const NetworkTable& table, const NetworkResult& result,
                     const NetworkOptions& options)
{
    const SchematicLayout layout = LayOutSchematic(result, kColumnsPerBand);
    const std::size_t width = 2 * kMargin + layout.nColumns * kColumnWidth + kOutletTextWidth;
    const std::size_t height = 2 * kMargin + kHeadHeight + std::max<std::size_t>(layout.nRows, 1) * kRowHeight +
                               (layout.bandFirstRows.size() - 1) * kBandGap;
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                       Px(width) + "\" height=\"" + Px(height) + "\" viewBox=\"0 0 " + Px(width) + " " + Px(height) +
                       "\" font-family=\"" + std::string(kFont) + "\" font-size=\"12\">\n";
    text += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    AppendHead(text, result, options);
    const std::size_t idColumn = ColumnIndex(table, kColumnId).value_or(0);
    SectionTextRow texts;
    for (std::size_t row = 0; row < result.sections.size(); ++row)
    {
        FillSectionTexts(result, row, texts);
        AppendSection(text, TrimBlanks(table.Cell(row, idColumn)), result, texts, layout, row);
        if (text.size() >= kOutputBlockBytes)
        {
            out << text;
            text.clear();
        }
    }
    text += "</svg>\n";
    out << text;
}

std::string NetworkSvg(const NetworkTable& table, const NetworkResult& result, const NetworkOptions& options)
{
    std::ostringstream out;
    WriteNetworkSvg(out, table, result, options);
    return std::move(out).str();
}
