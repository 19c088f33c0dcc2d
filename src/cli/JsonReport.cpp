#include "cli/JsonReport.h"

#include <algorithm>
#include <array>

namespace
{
// Members of "values" after the fields' numbers: the figures behind the result texts.
constexpr std::size_t kFigureCount = 3;
constexpr std::array<std::string_view, kFigureCount> kFigureKeys = {"gradient_duct", "gradient_pipe", "side_ratio"};

// Bytes that dump copies into a string unchanged: printable ASCII but the quote and the backslash.
bool IsVerbatim(char c)
{
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr unsigned char kFirstNonAscii = 0x80;
    const auto byte = static_cast<unsigned char>(c);
    return byte >= kFirstPrintable && byte < kFirstNonAscii && c != '"' && c != '\\';
}

template <std::size_t N>
std::array<std::string, N> MemberPrefixes(const std::array<std::string_view, N>& names)
{
    std::array<std::string, N> prefixes;
    for (std::size_t i = 0; i < N; ++i)
        prefixes[i] = MemberPrefix(names[i]);
    return prefixes;
}
} // namespace

JsonAppender::JsonAppender(std::string& out)
    : m_out(out), m_serializer(nlohmann::detail::output_adapter<char>(out), ' ', nlohmann::json::error_handler_t::replace)
{
}

void JsonAppender::String(std::string_view text)
{
    // Most texts are numbers and plain names, which the serializer would only copy byte by byte.
    if (std::all_of(text.begin(), text.end(), IsVerbatim))
    {
        Raw('"');
        Raw(text);
        Raw('"');
        return;
    }
    m_text.get_ref<std::string&>().assign(text);
    m_serializer.dump(m_text, false, false, 0);
}

void JsonAppender::Number(double value)
{
    m_number = value;
    m_serializer.dump(m_number, false, false, 0);
}

void JsonAppender::Number(std::size_t value)
{
    m_serializer.dump(nlohmann::json(value), false, false, 0);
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

std::string MemberPrefix(std::string_view name)
{
    return nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ':';
}

void AppendCalculationMembers(JsonAppender& json, const CalculationResult& result)
{
    static const std::array<std::string, kFieldCount> fieldPrefixes = MemberPrefixes(kFieldKeys);
    static const std::array<std::string, kResultCount> resultPrefixes = MemberPrefixes(kResultKeys);
    static const std::array<std::string, kFigureCount> figurePrefixes = MemberPrefixes(kFigureKeys);

    json.Raw(R"("fields":)");
    json.StringObject(fieldPrefixes, FieldTextsOf(result.record));
    json.Raw(R"(,"results":)");
    json.StringObject(resultPrefixes, ResultTexts(result.record));

    json.Raw(R"(,"values":{)");
    const std::array<double, kFieldCount> numbers = FieldValues(result.record);
    for (std::size_t i = 0; i < kFieldCount; ++i)
    {
        if (i > 0)
            json.Raw(',');
        json.Raw(fieldPrefixes[i]);
        json.Number(numbers[i]);
    }
    const std::array<const std::optional<double>*, kFigureCount> figures = {&result.figures.ductGradient, &result.figures.pipeGradient,
                                                                           &result.figures.sideRatio};
    for (std::size_t i = 0; i < kFigureCount; ++i)
    {
        json.Raw(',');
        json.Raw(figurePrefixes[i]);
        json.NumberOrNull(*figures[i]);
    }
    json.Raw('}');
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
