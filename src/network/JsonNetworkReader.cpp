#include "network/JsonNetworkReader.h"

#include "formats/InputLimits.h"
#include "network/JsonSectionTable.h"
#include "network/TableReading.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

namespace
{
using Json = nlohmann::json;

constexpr std::string_view kSectionsKey = "sections";
constexpr std::string_view kNetworkKey = "network";
constexpr std::string_view kOptionNeeded = "a text, number or true/false is needed";
constexpr std::string_view kTwice = "appears twice";
constexpr std::string_view kValvePointsNeeded = "an array of points [step, kv] of numbers is needed";
constexpr std::size_t kNumbersPerValvePoint = 2;

enum class Kind
{
    Null,
    Boolean,
    Number,
    String,
};

// The containers the reader looks into; every other value is passed over.
enum class Level
{
    Document,
    Sections,
    Section,
    SectionInput, // a section's "input" object
    Options,      // the "network" object
    ValvePoints,  // the valve characteristic's array of points
    ValvePoint,   // one point, [step, kv]
};

struct OptionProblem
{
    std::size_t order; // the option's place among NetworkOptionSlots, so that errors come in their order
    NetworkError error;
};

std::optional<std::size_t> OptionOrder(std::string_view name)
{
    const std::span<const NetworkOptionSlot> slots = NetworkOptionSlots();
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name)
            return i;
    return std::nullopt;
}

// The handler of nlohmann::json::sax_parse's events: follows the document's structure, reads the
// network object's options and hands the sections to a JsonSectionTable.
class JsonNetworkReader
{
public:
    explicit JsonNetworkReader(const Utf8Input& text) : m_text(text), m_sections(text) {}

    bool null() { return Scalar(Kind::Null, {}); }
    bool boolean(bool value) { return Scalar(Kind::Boolean, value ? "1" : "0"); }
    // Numbers as a parsed document's dump writes them, not as the file spells them: 12.50 is 12.5.
    bool number_integer(Json::number_integer_t value) { return Scalar(Kind::Number, Json(value).dump()); }
    bool number_unsigned(Json::number_unsigned_t value) { return Scalar(Kind::Number, Json(value).dump()); }
    bool number_float(Json::number_float_t value, const std::string&)
    {
        return Scalar(Kind::Number, Json(value).dump());
    }
    bool string(std::string& value) { return Scalar(Kind::String, std::move(value)); }
    // Only the binary formats have binary values, never JSON text.
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name);
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

    NetworkReading Result(bool parsed);

private:
    bool Scalar(Kind kind, std::string text);
    bool Open(bool object);
    bool Close();
    std::optional<Level> Inner(Level level, bool object);

    void DocumentKey(const std::string& name);
    void DocumentScalar(Kind kind);
    void AddSectionsError();
    void AddNetworkError();

    void OptionKey(const std::string& name);
    void OptionScalar(Kind kind, std::string text);
    void AddOptionProblem(std::string_view problem);
    void ValvePointScalar(Kind kind, std::string text);
    void EndValvePoint();
    void EndValvePoints();
    void AddValvePointsProblem();

    const Utf8Input& m_text;
    std::vector<Level> m_levels;
    std::size_t m_skipped = 0; // depth inside a value passed over
    bool m_skipValue = false;  // the value of a key given twice is passed over
    bool m_notObject = false;
    bool m_stopped = false;
    std::string m_key;         // of the document or the options, the key whose value comes next

    bool m_seenSections = false;
    bool m_seenNetwork = false;
    std::vector<NetworkError> m_documentErrors;

    NetworkOptionTexts m_options;
    std::unordered_set<std::string> m_optionKeys;
    std::vector<OptionProblem> m_optionProblems;
    // The valve characteristic's points as its option's text "1:0.05,2:0.09", while they are read.
    std::string m_valveKv;
    std::vector<std::string> m_valvePoint;
    bool m_valveKvWrong = false;

    JsonSectionTable m_sections;
};

bool JsonNetworkReader::key(std::string& name)
{
    if (m_skipped > 0)
        return true;
    const Level level = m_levels.back();
    if (level == Level::Document)
        DocumentKey(name);
    else if (level == Level::Options)
        OptionKey(name);
    else
        m_skipValue = !m_sections.Key(name, level == Level::SectionInput);
    return true;
}

bool JsonNetworkReader::Scalar(Kind kind, std::string text)
{
    if (m_skipped > 0)
        return true;
    if (m_levels.empty())
    {
        m_notObject = true;
        return true;
    }
    if (std::exchange(m_skipValue, false))
        return true;
    switch (m_levels.back())
    {
    case Level::Document:
        DocumentScalar(kind);
        break;
    case Level::Sections:
        m_sections.NotASection();
        break;
    case Level::Section:
    case Level::SectionInput:
        if (kind == Kind::Boolean)
            m_sections.NotACell(m_levels.back() == Level::SectionInput);
        else
            m_sections.Cell(std::move(text), m_levels.back() == Level::SectionInput);
        break;
    case Level::Options:
        OptionScalar(kind, std::move(text));
        break;
    case Level::ValvePoints:
        AddValvePointsProblem();
        break;
    case Level::ValvePoint:
        ValvePointScalar(kind, std::move(text));
        break;
    }
    return true;
}

bool JsonNetworkReader::Open(bool object)
{
    if (m_skipped > 0)
    {
        ++m_skipped;
        return true;
    }
    std::optional<Level> inner;
    if (m_levels.empty())
    {
        m_notObject = !object;
        inner = object ? std::optional(Level::Document) : std::nullopt;
    }
    else if (!std::exchange(m_skipValue, false))
    {
        inner = Inner(m_levels.back(), object);
    }
    if (!inner)
    {
        m_skipped = 1;
        return true;
    }
    m_levels.push_back(*inner);
    if (*inner == Level::Section)
        m_sections.BeginSection();
    return true;
}

bool JsonNetworkReader::Close()
{
    if (m_skipped > 0)
    {
        --m_skipped;
        return true;
    }
    const Level level = m_levels.back();
    m_levels.pop_back();
    if (level == Level::ValvePoint)
        EndValvePoint();
    else if (level == Level::ValvePoints)
        EndValvePoints();
    if (level != Level::Section || m_sections.EndSection())
        return true;
    m_stopped = true;
    return false;
}

// The container a value opens, where the reader looks into it; none, with the problem noted where
// one is, for a value passed over.
std::optional<Level> JsonNetworkReader::Inner(Level level, bool object)
{
    switch (level)
    {
    case Level::Document:
        if (m_key == kSectionsKey)
        {
            if (!object)
                return Level::Sections;
            AddSectionsError();
        }
        else if (m_key == kNetworkKey)
        {
            if (object)
                return Level::Options;
            AddNetworkError();
        }
        return std::nullopt;
    case Level::Sections:
        if (object)
            return Level::Section;
        m_sections.NotASection();
        return std::nullopt;
    case Level::Section:
        if (object && m_sections.KeyIsInput())
        {
            m_sections.BeginInput();
            return Level::SectionInput;
        }
        m_sections.NotACell(false);
        return std::nullopt;
    case Level::SectionInput:
        m_sections.NotACell(true);
        return std::nullopt;
    case Level::Options:
        if (m_key == kOptionValveKv && !object)
        {
            m_valveKv.clear();
            m_valveKvWrong = false;
            return Level::ValvePoints;
        }
        if (OptionOrder(m_key))
            AddOptionProblem(kOptionNeeded);
        return std::nullopt;
    case Level::ValvePoints:
        if (!object)
        {
            m_valvePoint.clear();
            return Level::ValvePoint;
        }
        AddValvePointsProblem();
        return std::nullopt;
    case Level::ValvePoint:
        AddValvePointsProblem();
        return std::nullopt;
    }
    return std::nullopt;
}

void JsonNetworkReader::DocumentKey(const std::string& name)
{
    m_key = name;
    bool* seen = name == kSectionsKey ? &m_seenSections : name == kNetworkKey ? &m_seenNetwork : nullptr;
    if (seen == nullptr)
        return;
    if (*seen)
    {
        m_documentErrors.push_back({std::nullopt, {}, name + ": " + std::string(kTwice)});
        m_skipValue = true;
    }
    *seen = true;
}

void JsonNetworkReader::DocumentScalar(Kind kind)
{
    if (m_key == kSectionsKey)
        AddSectionsError();
    else if (m_key == kNetworkKey && kind != Kind::Null)
        AddNetworkError();
}

void JsonNetworkReader::AddSectionsError()
{
    m_documentErrors.push_back({std::nullopt, {}, "sections: the sections are an array of objects"});
}

void JsonNetworkReader::AddNetworkError()
{
    m_documentErrors.push_back({std::nullopt, {}, "network: the network's options are an object"});
}

void JsonNetworkReader::OptionKey(const std::string& name)
{
    m_key = name;
    if (!m_optionKeys.insert(name).second)
    {
        AddOptionProblem(kTwice);
        m_skipValue = true;
    }
}

// Options other than the known ones are not read; null stands for an option not given.
void JsonNetworkReader::OptionScalar(Kind kind, std::string text)
{
    const std::optional<std::size_t> order = OptionOrder(m_key);
    if (!order || kind == Kind::Null)
        return;
    if (text.size() > kMaxRecordBytes)
        AddOptionProblem(TooLongText("text"));
    else
        m_options.*NetworkOptionSlots()[*order].text = std::move(text);
}

void JsonNetworkReader::ValvePointScalar(Kind kind, std::string text)
{
    if (kind == Kind::Number)
        m_valvePoint.push_back(std::move(text));
    else
        AddValvePointsProblem();
}

void JsonNetworkReader::EndValvePoint()
{
    if (m_valvePoint.size() != kNumbersPerValvePoint)
    {
        AddValvePointsProblem();
        return;
    }
    if (!m_valveKv.empty())
        m_valveKv += ',';
    m_valveKv += m_valvePoint[0] + ':' + m_valvePoint[1];
}

// The points, as the option's text, for the option's own reader to check.
void JsonNetworkReader::EndValvePoints()
{
    if (!m_valveKvWrong)
        m_options.valveKv = std::move(m_valveKv);
}

void JsonNetworkReader::AddValvePointsProblem()
{
    if (!std::exchange(m_valveKvWrong, true))
        AddOptionProblem(kValvePointsNeeded);
}

void JsonNetworkReader::AddOptionProblem(std::string_view problem)
{
    const std::size_t order = OptionOrder(m_key).value_or(NetworkOptionSlots().size());
    m_optionProblems.push_back({order, {std::nullopt, m_key, "network." + m_key + ": " + std::string(problem)}});
}

NetworkReading JsonNetworkReader::Result(bool parsed)
{
    if (m_text.ReadFailed())
        return FileError("cannot read the input");
    if (!parsed && !m_stopped)
        return FileError("malformed JSON");
    if (m_notObject)
        return FileError("the JSON holds no object");
    if (!m_seenSections)
        AddSectionsError();

    NetworkReading reading;
    std::stable_sort(m_optionProblems.begin(), m_optionProblems.end(),
                     [](const OptionProblem& a, const OptionProblem& b) { return a.order < b.order; });
    for (OptionProblem& problem : m_optionProblems)
        reading.errors.push_back(std::move(problem.error));
    reading.errors.insert(reading.errors.end(), m_documentErrors.begin(), m_documentErrors.end());
    m_sections.Finish(reading);
    reading.options = std::move(m_options);
    if (m_text.ReadAsWindows1252())
        reading.warnings.emplace_back(kReadAsWindows1252Warning);
    return reading;
}
} // namespace

NetworkReading ReadJsonNetwork(Utf8Input& text)
{
    JsonNetworkReader reader(text);
    const bool parsed = Json::sax_parse(text.Stream(), &reader);
    return reader.Result(parsed);
}
