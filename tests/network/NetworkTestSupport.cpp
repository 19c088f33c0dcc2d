#include "NetworkTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

NetworkTable TableOf(std::string_view csv)
{
    std::istringstream input{std::string(csv)};
    NetworkReading reading = ReadNetworkCsv(input, std::nullopt);
    for (const NetworkError& error : reading.errors)
        ADD_FAILURE() << error.message;
    return std::move(reading.table);
}

NetworkResult SizeCsv(std::string_view csv, const NetworkOptions& options)
{
    return SizeNetwork(TableOf(csv), options);
}

std::size_t RowOf(const NetworkTable& table, std::string_view id)
{
    for (std::size_t row = 0; row < table.RowCount(); ++row)
        if (table.Cell(row, 0) == id)
            return row;
    ADD_FAILURE() << "no row " << id;
    return 0;
}

NetworkOptions RoundAirOptions(double dMaxVelocity)
{
    NetworkOptions options;
    options.shape = NetworkShape::Round;
    options.maxVelocity = dMaxVelocity;
    return options;
}

namespace
{
NetworkTable Generated(std::size_t count, bool chain, const std::string& outletFlow)
{
    NetworkTable table({"id", "parent", "length", "flow_m3h"});
    for (std::size_t i = 0; i < count; ++i)
    {
        const bool outlet = chain ? i + 1 == count : i > 0;
        const std::string parent = i == 0 ? "" : chain ? std::to_string(i - 1) : "0";
        table.AppendRow("line " + std::to_string(i + 2),
                        std::vector<std::string>{std::to_string(i), parent, "1", outlet ? outletFlow : ""});
    }
    return table;
}
} // namespace

NetworkTable ChainTable(std::size_t count, const std::string& outletFlow)
{
    return Generated(count, true, outletFlow);
}

NetworkTable StarTable(std::size_t count, const std::string& outletFlow)
{
    return Generated(count, false, outletFlow);
}
