#include "cli/JsonReport.h"

#include "formats/JsonNumber.h"
#include "formats/JsonString.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace
{
// Members of "values" after the fields' numbers: the figures behind the result texts.
constexpr std::size_t kFigureCount = 3;
constexpr std::array<std::string_view, kFigureCount> kFigureKeys = {"gradient_duct", "gradient_pipe", "side_ratio"};
constexpr std::size_t kValueCount = kFieldCount + kFigureCount;

template <std::size_t N>
std::array<std::string, N> MemberPrefixes(const std::array<std::string_view, N>& names)
{
    std::array<std::string, N> prefixes;
    for (std::size_t i = 0; i < N; ++i)
        prefixes[i] = MemberPrefix(names[i]);
    return prefixes;
}
} // namespace

void JsonAppender::String(std::string_view text)
{
    AppendJsonString(m_out, text);
}

void JsonAppender::Number(std::size_t value)
{
    std::array<char, std::numeric_limits<std::size_t>::digits10 + 1> digits{};
    m_out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

void JsonAppender::Number(double value)
{
    AppendJsonNumber(m_out, value);
}

void JsonAppender::NumberOrNull(const std::optional<double>& value)
{
    if (value)
        Number(*value);
    else
        Raw("null");
}

void JsonAppender::StringObject(std::span<const std::string> prefixes, std::span<const std::string_view> texts)
{
    Raw('{');
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        if (i > 0)
            Raw(',');
        Raw(prefixes[i]);
        String(texts[i]);
    }
    Raw('}');
}

void JsonAppender::NumberObject(std::span<const std::string> prefixes, std::span<const std::optional<double>> numbers)
{
    Raw('{');
    for (std::size_t i = 0; i < numbers.size(); ++i)
    {
        if (i > 0)
            Raw(',');
        Raw(prefixes[i]);
        NumberOrNull(numbers[i]);
    }
    Raw('}');
}

std::string MemberPrefix(std::string_view name)
{
    std::string prefix;
    AppendJsonString(prefix, name);
    prefix += ':';
    return prefix;
}

void AppendCalculationMembers(JsonAppender& json, const CalculationResult& result)
{
    static const std::array<std::string, kFieldCount> fieldPrefixes = MemberPrefixes(kFieldKeys);
    static const std::array<std::string, kResultCount> resultPrefixes = MemberPrefixes(kResultKeys);
    static const std::array<std::string, kValueCount> valuePrefixes = [] {
        std::array<std::string, kValueCount> prefixes;
        std::copy(fieldPrefixes.begin(), fieldPrefixes.end(), prefixes.begin());
        const std::array<std::string, kFigureCount> figurePrefixes = MemberPrefixes(kFigureKeys);
        std::copy(figurePrefixes.begin(), figurePrefixes.end(), prefixes.begin() + kFieldCount);
        return prefixes;
    }();

    json.Raw(R"("fields":)");
    json.StringObject(fieldPrefixes, FieldTextsOf(result.record));
    json.Raw(R"(,"results":)");
    json.StringObject(resultPrefixes, ResultTexts(result.record));

    json.Raw(R"(,"values":)");
    std::array<std::optional<double>, kValueCount> values;
    const std::array<double, kFieldCount> numbers = FieldValues(result.record);
    std::copy(numbers.begin(), numbers.end(), values.begin());
    values[kFieldCount] = result.figures.ductGradient;
    values[kFieldCount + 1] = result.figures.pipeGradient;
    values[kFieldCount + 2] = result.figures.sideRatio;
    json.NumberObject(valuePrefixes, values);
}

std::string CalculationJson(const CalculationResult& result)
{
    std::string text;
    JsonAppender json(text);
    json.Raw('{');
    AppendCalculationMembers(json, result);
    json.Raw('}');
    return text;
}
