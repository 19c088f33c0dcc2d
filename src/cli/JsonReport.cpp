#include "cli/JsonReport.h"

namespace
{
void SetNumberOrNull(Json& member, const std::optional<double>& value)
{
    if (value)
        member = *value;
    else
        member = nullptr;
}
} // namespace

void SetString(Json& member, std::string_view text)
{
    if (member.is_string())
        member.get_ref<std::string&>().assign(text);
    else
        member = text;
}

void FillCalculationJson(Json& json, const CalculationResult& result)
{
    const std::array<std::string_view, kFieldCount> texts = FieldTexts(result.record);
    const std::array<double, kFieldCount> numbers = FieldValues(result.record);
    const std::array<std::string_view, kResultCount> resultTexts = ResultTexts(result.record);

    Json& fields = json["fields"];
    for (std::size_t i = 0; i < kFieldCount; ++i)
        SetString(fields[kFieldKeys[i]], texts[i]);
    Json& results = json["results"];
    for (std::size_t i = 0; i < kResultCount; ++i)
        SetString(results[kResultKeys[i]], resultTexts[i]);
    Json& values = json["values"];
    for (std::size_t i = 0; i < kFieldCount; ++i)
        values[kFieldKeys[i]] = numbers[i];
    SetNumberOrNull(values["gradient_duct"], result.ductGradient);
    SetNumberOrNull(values["gradient_pipe"], result.pipeGradient);
    SetNumberOrNull(values["side_ratio"], result.sideRatio);
}

Json CalculationJson(const CalculationResult& result)
{
    Json json = Json::object();
    FillCalculationJson(json, result);
    return json;
}

std::string JsonText(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}
