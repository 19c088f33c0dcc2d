#include "cli/JsonReport.h"

namespace
{
nlohmann::ordered_json NumberOrNull(const std::optional<double>& value)
{
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}
} // namespace

nlohmann::ordered_json CalculationJson(const CalculationResult& result)
{
    const std::array<std::string_view, kFieldCount> texts = FieldTexts(result.record);
    const std::array<double, kFieldCount> numbers = FieldValues(result.record);
    const std::array<std::string_view, kResultCount> resultTexts = ResultTexts(result.record);

    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < kFieldCount; ++i)
    {
        fields[std::string(kFieldKeys[i])] = texts[i];
        values[std::string(kFieldKeys[i])] = numbers[i];
    }
    values["gradient_duct"] = NumberOrNull(result.ductGradient);
    values["gradient_pipe"] = NumberOrNull(result.pipeGradient);
    values["side_ratio"] = NumberOrNull(result.sideRatio);

    nlohmann::ordered_json results = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < kResultCount; ++i)
        results[std::string(kResultKeys[i])] = resultTexts[i];

    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["fields"] = std::move(fields);
    json["results"] = std::move(results);
    json["values"] = std::move(values);
    return json;
}

std::string JsonText(const nlohmann::ordered_json& json)
{
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
