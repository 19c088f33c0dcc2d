#include "network/NetworkReaders.h"

#include "formats/CsvReader.h"
#include "formats/Separator.h"
#include "numtext/AsciiCase.h"
#include "numtext/Blanks.h"

#include <nlohmann/json.hpp>

#include <string>

namespace
{
constexpr std::string_view kLinePlace = "line ";
constexpr std::string_view kSectionsKey = "sections";
constexpr std::string_view kNetworkKey = "network";
constexpr std::string_view kInputKey = "input";
constexpr std::string_view kJsonExtension = ".json";

NetworkReading FileError(std::string message)
{
    NetworkReading reading;
    reading.errors.push_back({std::nullopt, {}, std::move(message)});
    return reading;
}

void AddRowError(NetworkReading& reading, std::string message)
{
    reading.errors.push_back({reading.table.rows.size(), {}, std::move(message)});
}

std::string CountText(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " field" : " fields");
}

// A JSON value as a cell: a string as it stands, a number as JSON writes it, true and false as
// 1 and 0, null as an empty cell; none for arrays and objects.
std::optional<std::string> CellOf(const nlohmann::ordered_json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return std::string();
    if (value.is_boolean())
        return std::string(value.get<bool>() ? "1" : "0");
    if (value.is_number())
        return value.dump();
    return std::nullopt;
}

// The network object's options; a null stands for an option not given.
void ReadOptions(const nlohmann::ordered_json& network, NetworkReading& reading)
{
    const auto take = [&](std::string_view key, std::optional<std::string>& text) {
        const auto found = network.find(key);
        if (found == network.end() || found->is_null())
            return;
        text = CellOf(*found);
        if (!text)
            reading.errors.push_back({std::nullopt, std::string(key),
                                      "network." + std::string(key) + ": a text, number or true/false is needed"});
    };
    NetworkOptionTexts& texts = reading.options;
    take(kOptionMedium, texts.medium);
    take(kOptionTemperature, texts.temperature);
    take(kOptionMaterial, texts.material);
    take(kOptionShape, texts.shape);
    take(kOptionPipeSeries, texts.pipeSeries);
    take(kOptionMaxVelocity, texts.maxVelocity);
    take(kOptionMaxGradient, texts.maxGradient);
    take(kOptionSide2, texts.side2);
    take(kOptionEquipmentPa, texts.equipmentPa);
    take(kOptionReserve, texts.reserve);
    take(kOptionTwoPipe, texts.twoPipe);
    take(kOptionTemperatureDifference, texts.temperatureDifference);
}

std::size_t ColumnOf(NetworkTable& table, const std::string& name)
{
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (table.columns[i] == name)
            return i;
    table.columns.push_back(name);
    return table.columns.size() - 1;
}

void ReadSection(const nlohmann::ordered_json& value, std::size_t index, NetworkReading& reading)
{
    const std::string place = std::string(kSectionsKey) + "[" + std::to_string(index) + "]";
    if (!value.is_object())
    {
        reading.errors.push_back({std::nullopt, {}, place + ": a section is an object"});
        return;
    }
    const auto input = value.find(kInputKey);
    const nlohmann::ordered_json& cells = input != value.end() && input->is_object() ? *input : value;
    NetworkRow row{place, std::vector<std::string>(reading.table.columns.size())};
    for (const auto& [name, cell] : cells.items())
    {
        std::optional<std::string> text = CellOf(cell);
        if (!text)
        {
            AddRowError(reading, place + ", column " + name + ": a text or a number is needed");
            continue;
        }
        const std::size_t column = ColumnOf(reading.table, name);
        if (column >= row.cells.size())
            row.cells.resize(column + 1);
        row.cells[column] = std::move(*text);
    }
    reading.table.rows.push_back(std::move(row));
}
} // namespace

NetworkReading ReadNetworkCsv(std::istream& input, std::optional<char> separator)
{
    CsvReader reader(input);
    if (!separator)
    {
        std::variant<char, std::string> chosen = ChooseSeparator(reader.PreviewFirstRecord());
        if (const std::string* problem = std::get_if<std::string>(&chosen))
            return FileError("malformed header: " + *problem);
        separator = std::get<char>(chosen);
    }
    reader.SetSeparator(*separator);
    CsvRecord record;
    if (!reader.Next(record))
        return FileError(reader.ReadFailed() ? "cannot read the input" : "the input holds no header line");
    if (!record.error.empty())
        return FileError("malformed header: " + record.error);

    NetworkReading reading;
    reading.separator = *separator;
    reading.table.columns.assign(record.fields.begin(), record.fields.end());
    const std::size_t width = reading.table.columns.size();
    while (reader.Next(record))
    {
        if (!record.error.empty())
            AddRowError(reading, record.error);
        else if (record.fields.size() != width)
            AddRowError(reading, std::string(kLinePlace) + std::to_string(record.line) + ": " +
                                     CountText(record.fields.size()) + " where the header has " +
                                     std::to_string(width));
        NetworkRow& row = reading.table.rows.emplace_back();
        row.strPlace = std::string(kLinePlace) + std::to_string(record.line);
        row.cells.assign(record.fields.begin(), record.fields.end());
    }
    if (reader.ReadFailed())
        reading.errors.push_back({std::nullopt, {}, "cannot read the input"});
    return reading;
}

NetworkReading ReadNetworkJson(std::string_view text)
{
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(text, nullptr, false);
    if (document.is_discarded())
        return FileError("malformed JSON");
    if (!document.is_object())
        return FileError("the JSON holds no object");
    NetworkReading reading;
    if (const auto network = document.find(kNetworkKey); network != document.end() && !network->is_null())
    {
        if (network->is_object())
            ReadOptions(*network, reading);
        else
            reading.errors.push_back({std::nullopt, {}, "network: the network's options are an object"});
    }
    const auto sections = document.find(kSectionsKey);
    if (sections == document.end() || !sections->is_array())
    {
        reading.errors.push_back({std::nullopt, {}, "sections: the sections are an array of objects"});
        return reading;
    }
    for (std::size_t i = 0; i < sections->size(); ++i)
        ReadSection((*sections)[i], i, reading);
    for (NetworkRow& row : reading.table.rows)
        row.cells.resize(reading.table.columns.size());
    return reading;
}

bool IsJsonFileName(std::string_view fileName)
{
    return fileName.size() >= kJsonExtension.size() &&
           EqualsIgnoringCase(fileName.substr(fileName.size() - kJsonExtension.size()), kJsonExtension);
}

NetworkReading ReadNetworkFile(std::string_view fileName, std::istream& input, std::optional<char> separator)
{
    if (!IsJsonFileName(fileName) && input.peek() != '{')
        return ReadNetworkCsv(input, separator);
    const std::string text(std::istreambuf_iterator<char>(input), {});
    if (input.bad())
        return FileError("cannot read the input");
    return ReadNetworkJson(text);
}
