// The network page's interface to the network library. Options are named as the JSON file's
// "network" object names them, the figures as talvoro-calc's CSV output without "out_".
#include "formats/PastedCells.h"
#include "formats/Separator.h"
#include "network/NetworkCsv.h"
#include "network/NetworkCalculation.h"
#include "network/NetworkOptions.h"
#include "network/NetworkTable.h"
#include "network/NetworkTexts.h"
#include "web/NetworkPage.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{
using emscripten::val;

val TextList(const std::vector<std::string>& texts)
{
    val list = val::array();
    for (const std::string& text : texts)
        list.call<void>("push", text);
    return list;
}

// {"columns": [...], "rows": [{"place": ..., "cells": [...]}]}, as one JSON text: a large table
// crosses into the module at once, not text by text. Text that is no such JSON is no table.
NetworkTable TableOf(const std::string& tableJson)
{
    const nlohmann::json table = nlohmann::json::parse(tableJson, nullptr, false);
    if (!table.is_object())
        return {};
    NetworkTable network(table.value("columns", std::vector<std::string>()));
    for (const nlohmann::json& row : table.value("rows", nlohmann::json::array()))
        network.AppendRow(row.value("place", std::string()), row.value("cells", std::vector<std::string>()));
    return network;
}

val TableValue(const NetworkTable& network)
{
    val rows = val::array();
    for (std::size_t row = 0; row < network.RowCount(); ++row)
    {
        val entry = val::object();
        entry.set("place", std::string(network.Place(row)));
        entry.set("cells", TextList(network.Cells(row)));
        rows.call<void>("push", entry);
    }
    val table = val::object();
    table.set("columns", TextList(network.Columns()));
    table.set("rows", rows);
    return table;
}

// An object of option texts by name; a name that is absent, or not a text, is not given.
NetworkOptionTexts OptionTextsOf(val options)
{
    NetworkOptionTexts texts;
    for (const auto& [name, member] : NetworkOptionSlots())
    {
        const val text = options[std::string(name)];
        if (text.isString())
            texts.*member = text.as<std::string>();
    }
    return texts;
}

val OptionTextsValue(const NetworkOptionTexts& texts)
{
    val options = val::object();
    for (const auto& [name, member] : NetworkOptionSlots())
        if (texts.*member)
            options.set(std::string(name), *(texts.*member));
    return options;
}

// [{row (null for the file or an option), column, message}]
val ErrorsValue(const std::vector<NetworkError>& errors)
{
    val list = val::array();
    for (const NetworkError& error : errors)
    {
        val entry = val::object();
        entry.set("row", error.row ? val(*error.row) : val::null());
        entry.set("column", error.column);
        entry.set("message", error.message);
        list.call<void>("push", entry);
    }
    return list;
}

nlohmann::json ErrorsJson(const std::vector<NetworkError>& errors)
{
    nlohmann::json list = nlohmann::json::array();
    for (const NetworkError& error : errors)
        list.push_back({{"row", error.row ? nlohmann::json(*error.row) : nlohmann::json()},
                        {"column", error.column},
                        {"message", error.message}});
    return list;
}

// {"columns": [{key, caption, number}], "rows": [[texts]]}
nlohmann::json BalancingJson(const BalancingTable& balancing)
{
    nlohmann::json columns = nlohmann::json::array();
    for (const BalancingColumn& column : balancing.columns)
        columns.push_back({{"key", column.key}, {"caption", column.caption}, {"number", column.bNumber}});
    return {{"columns", columns}, {"rows", balancing.rows}};
}

// {"rows": [{outputs by name}], "summary": [{key, caption, text}], "balancing", "errorLines", "errors"} as one
// JSON text, for the same reason as the table. The schematic crosses as text of its own: escaped
// into the JSON text and read out again it would cost more than the figures.
std::string FiguresJson(const NetworkPageFigures& figures)
{
    nlohmann::json summary = nlohmann::json::array();
    for (const NetworkSummaryLine& line : figures.summary)
        summary.push_back({{"key", line.key}, {"caption", line.caption}, {"text", line.text}});
    const nlohmann::json result = {{"rows", figures.rows},
                                   {"summary", summary},
                                   {"balancing", BalancingJson(figures.balancing)},
                                   {"errorLines", figures.errorLines},
                                   {"errors", ErrorsJson(figures.errors)}};
    return result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An export that fails for lack of memory is a JavaScript Error with the message: the page keeps
// its table and says so.
template <typename Step>
std::string Exported(Step&& step)
{
    std::string text;
    if (const std::optional<std::string> failure = FailureOf([&] { text = step(); }))
        val::global("Error").new_(*failure).throw_();
    return text;
}

std::string Calculate(NetworkPage& page, const std::string& tableJson, val options)
{
    return Exported([&] { return FiguresJson(page.Calculate(TableOf(tableJson), OptionTextsOf(options))); });
}

// {separator, byteOrderMark, crLf} as a file gave them, readNetworkFile's.
NetworkCsvStyle CsvStyleOfValue(const val& style)
{
    const std::string separator = style["separator"].as<std::string>();
    NetworkCsvStyle csvStyle(separator.empty() ? kComma : separator.front());
    csvStyle.bByteOrderMark = style["byteOrderMark"].as<bool>();
    csvStyle.bCrLf = style["crLf"].as<bool>();
    return csvStyle;
}

// The CSV's bytes: as a text its byte order mark would be dropped on the way into JavaScript.
val Csv(const NetworkPage& page, val style)
{
    const std::string text = Exported([&] { return page.Csv(CsvStyleOfValue(style)); });
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    return val::global("Uint8Array").new_(val(emscripten::typed_memory_view(text.size(), bytes)));
}

std::string Json(const NetworkPage& page)
{
    return Exported([&] { return page.Json(); });
}

// A file's bytes read as talvoro-calc --network reads them: {columns, rows, separator, byteOrderMark,
// crLf, options, warnings, errors, errorLines}. The errors are those that keep the file from being opened; the
// cells' own are the calculation's, once the page shows the table.
val ReadFile(const std::string& fileName, val bytes)
{
    const std::vector<unsigned char> data = emscripten::convertJSArrayToNumberVector<unsigned char>(bytes);
    const NetworkCalculation calculation =
        OpenNetworkText(fileName, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    const std::vector<NetworkError>& errors = calculation.result.errors;
    val result = TableValue(calculation.table);
    result.set("separator", std::string(1, calculation.separator));
    result.set("byteOrderMark", calculation.bByteOrderMark);
    result.set("crLf", calculation.bCrLf);
    result.set("options", OptionTextsValue(FieldOptionTexts(calculation.fileOptions)));
    result.set("warnings", TextList(calculation.warnings));
    result.set("errors", ErrorsValue(errors));
    result.set("errorLines", TextList(ErrorLines(errors)));
    return result;
}

std::string FittingsHelp()
{
    return std::string(kFittingsHelp);
}

val Pasted(const std::string& text)
{
    val rows = val::array();
    for (const std::vector<std::string>& cells : PastedCells(text))
        rows.call<void>("push", TextList(cells));
    return rows;
}
} // namespace

EMSCRIPTEN_BINDINGS(talvoro_network)
{
    emscripten::class_<NetworkPage>("NetworkPage")
        .constructor<>()
        .function("calculate", &Calculate)
        .function("csv", &Csv)
        .function("json", &Json)
        .function("svg", &NetworkPage::Svg);
    emscripten::function("readNetworkFile", &ReadFile);
    emscripten::function("pastedCells", &Pasted);
    emscripten::function("fittingsHelp", &FittingsHelp);
}
