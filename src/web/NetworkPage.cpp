#include "web/NetworkPage.h"

#include "network/NetworkCalculation.h"
#include "network/NetworkCsv.h"
#include "network/NetworkJson.h"
#include "network/NetworkSvg.h"
#include "network/NetworkTexts.h"
#include "sizing/InputNames.h"
#include "design/StandardSeries.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace
{
// Places as the CSV reader names them; the export's header is its first line.
constexpr std::string_view kLinePlace = "line ";
constexpr std::size_t kFirstRowLine = 2;

void NameUnplacedRows(NetworkTable& table)
{
    for (std::size_t row = 0; row < table.RowCount(); ++row)
        if (table.Place(row).empty())
            table.SetPlace(row, std::string(kLinePlace) + std::to_string(row + kFirstRowLine));
}

std::vector<NetworkSummaryLine> SummaryLines(const NetworkResult& result, const NetworkOptions& options)
{
    std::vector<NetworkSummaryLine> lines;
    for (auto& [key, text] : SummaryTexts(result, options))
        lines.push_back({key, SummaryCaption(key, options), std::move(text)});
    return lines;
}

// The texts of a network sized without errors.
NetworkPageFigures FiguresOf(const NetworkTable& table, const NetworkResult& result, const NetworkOptions& options)
{
    NetworkPageFigures figures;
    for (std::size_t row = 0; row < table.RowCount(); ++row)
        figures.rows.push_back(SectionOutputTexts(result, row));
    figures.summary = SummaryLines(result, options);
    figures.balancing = BalancingTableOf(table, result, options);
    figures.strSvg = NetworkSvg(table, result, options);
    return figures;
}
bool HasError(const std::vector<NetworkError>& errors, std::string_view option)
{
    return std::any_of(errors.begin(), errors.end(),
                       [option](const NetworkError& error) { return error.column == option; });
}

// Where the option was given and read, its value's name.
void Name(std::optional<std::string>& text, const std::vector<NetworkError>& errors, std::string_view option,
          std::string_view name)
{
    if (text && !HasError(errors, option))
        text = std::string(name);
}

constexpr std::string_view kSwitchOn = "1";
constexpr std::string_view kSwitchOff = "0";
} // namespace

NetworkOptionTexts FieldOptionTexts(const NetworkOptionTexts& texts)
{
    NetworkOptions options;
    const std::vector<NetworkError> errors = ApplyOptionTexts(options, texts);
    NetworkOptionTexts fields = texts;
    Name(fields.medium, errors, kOptionMedium, kMediumNames[static_cast<std::size_t>(options.nMedium)]);
    Name(fields.material, errors, kOptionMaterial, std::to_string(options.nMaterial));
    Name(fields.shape, errors, kOptionShape,
         SeriesOf(options.shape == NetworkShape::Rect ? SeriesId::Rect : SeriesId::Round).name);
    Name(fields.flowDirection, errors, kOptionFlowDirection, FlowDirectionName(options.flowDirection));
    Name(fields.pipeSeries, errors, kOptionPipeSeries, SeriesOf(options.pipeSeries).name);
    Name(fields.twoPipe, errors, kOptionTwoPipe, options.bTwoPipe ? kSwitchOn : kSwitchOff);
    Name(fields.properties, errors, kOptionProperties, PropertyModelName(options.properties));
    return fields;
}

const NetworkPageFigures& NetworkPage::Calculate(NetworkTable table, const NetworkOptionTexts& optionTexts)
{
    NameUnplacedRows(table);
    NetworkFrontEndOptions frontEnd;
    frontEnd.texts = optionTexts;
    NetworkCalculation calculation = CalculateNetworkTable(std::move(table), frontEnd);
    m_table = std::move(calculation.table);
    m_options = calculation.options;
    m_result = std::move(calculation.result);
    m_figures = NetworkPageFigures();
    if (m_result.errors.empty() && !m_result.sections.empty())
    {
        const std::optional<std::string> failure =
            FailureOf([&] { m_figures = FiguresOf(m_table, m_result, m_options); });
        if (failure)
        {
            m_figures = NetworkPageFigures();
            m_result = NetworkResult();
            m_result.errors.push_back({std::nullopt, {}, *failure});
        }
    }
    if (!m_result.errors.empty())
    {
        m_figures.errorLines = ErrorLines(m_result.errors);
        m_figures.errors = m_result.errors;
    }
    return m_figures;
}

std::string NetworkPage::Csv(const NetworkCsvStyle& style) const
{
    std::ostringstream out;
    WriteNetworkCsv(out, m_table, m_result, style);
    return out.str();
}

std::string NetworkPage::Json() const
{
    std::ostringstream out;
    WriteNetworkJson(out, m_table, m_result, m_options);
    return out.str();
}

std::string NetworkPage::Svg() const
{
    return m_figures.strSvg;
}
