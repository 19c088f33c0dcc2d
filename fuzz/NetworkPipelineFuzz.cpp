// The whole network pipeline from a file's bytes: read, merge the options, size, then write the
// CSV, the JSON, the schematic and the report. Properties: an error means no figures; every output
// is UTF-8; the JSON output reads back to the same figures.
#include "formats/Utf8.h"
#include "network/NetworkCalculation.h"
#include "network/NetworkCsv.h"
#include "network/NetworkJson.h"
#include "network/NetworkReport.h"
#include "network/NetworkSvg.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace
{
void Require(bool bHolds, const char* pWhat, std::string_view seen)
{
    if (bHolds)
        return;
    std::fprintf(stderr, "Property broken: %s\nText: \"%.*s\"\n", pWhat, static_cast<int>(seen.size()), seen.data());
    std::abort();
}

bool IsUtf8(std::string_view text)
{
    while (!text.empty())
    {
        if (static_cast<unsigned char>(text.front()) < 0x80)
        {
            text.remove_prefix(1);
            continue;
        }
        const Utf8Start start = Utf8StartOf(text);
        if (start.wellFormed == 0)
            return false;
        text.remove_prefix(start.wellFormed);
    }
    return true;
}

// The first byte chooses the file's kind and the options a front end adds; the rest is the file.
NetworkFrontEndOptions FrontEndOf(std::uint8_t choice)
{
    NetworkFrontEndOptions frontEnd;
    if (choice & 0x02)
        frontEnd.texts.shape = "round";
    if (choice & 0x04)
        frontEnd.texts.maxVelocity = "4";
    if (choice & 0x08)
        frontEnd.texts.maxGradient = "1";
    if (choice & 0x10)
        frontEnd.texts.side2 = "200";
    if (choice & 0x20)
    {
        frontEnd.texts.medium = "water";
        frontEnd.texts.temperatureDifference = "15";
    }
    if (choice & 0x40)
        frontEnd.texts.twoPipe = "1";
    return frontEnd;
}

template <typename Writer>
std::string Written(Writer&& write)
{
    std::ostringstream out;
    write(out);
    return out.str();
}

std::string JsonOf(const NetworkCalculation& calculation)
{
    return Written([&](std::ostream& out) {
        WriteNetworkJson(out, calculation.table, calculation.result, calculation.options);
    });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string_view name = (choice & 0x01) != 0 ? "net.json" : "net.csv";
    const NetworkCalculation calculation = CalculateNetworkText(name, file, FrontEndOf(choice));
    if (!calculation.result.errors.empty())
    {
        Require(calculation.result.sections.empty(), "an error means no figures", file);
        return 0;
    }
    if (calculation.result.sections.empty())
        return 0;

    const std::string csv = Written([&](std::ostream& out) {
        WriteNetworkCsv(out, calculation.table, calculation.result, CsvStyleOf(calculation));
    });
    const std::string json = JsonOf(calculation);
    const std::string svg = Written([&](std::ostream& out) {
        WriteNetworkSvg(out, calculation.table, calculation.result, calculation.options);
    });
    const std::string report = Written([&](std::ostream& out) {
        WriteNetworkReport(out, calculation.table, calculation.result, calculation.options);
    });
    Require(IsUtf8(csv), "the CSV is UTF-8", csv);
    Require(IsUtf8(json), "the JSON is UTF-8", json);
    Require(IsUtf8(svg), "the SVG is UTF-8", svg);
    Require(IsUtf8(report), "the report is UTF-8", report);

    // The JSON holds the options and every input cell, so read back it must give the same figures.
    const NetworkCalculation back = CalculateNetworkText("back.json", json, {});
    Require(back.result.errors.empty(), "the JSON output reads back", json);
    Require(JsonOf(back) == json, "the JSON output reads back to the same figures", json);
    return 0;
}
