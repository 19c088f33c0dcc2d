// The page's interface to the sizing logic. Names of fields and results are talvoro-calc's
// JSON names, which are also the ids of the page's elements.
#include "design/DesignNumber.h"
#include "design/DesignTexts.h"
#include "sizing/Banner.h"
#include "sizing/FieldRoles.h"
#include "sizing/Recalculation.h"
#include "sizing/SizingFields.h"
#include "numtext/Blanks.h"
#include "physics/PressureGradient.h"
#include "physics/WallMaterials.h"
#include "web/SizingPage.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
using emscripten::val;

// The edits by their role in FieldRoles (kRoleEditFields).
constexpr std::array<const char*, 6> kRoleFieldNames = {"flow_m3h", "flow_ls", "velocity",
                                                        "side1",    "side2",   "diameter"};

std::string Text(val texts, const char* pszName)
{
    return texts[pszName].as<std::string>();
}

// The seven field texts by name from a JavaScript object; SizingFieldTexts views them.
struct FieldTextsByName
{
    explicit FieldTextsByName(val texts)
    {
        for (std::size_t i = 0; i < kSizingFieldCount; ++i)
            strings[i] = Text(texts, std::string(kSizingFieldKeys[i]).c_str());
    }

    SizingFieldTexts Views() const
    {
        SizingFieldTexts views;
        for (std::size_t i = 0; i < kSizingFieldCount; ++i)
            views[i] = strings[i];
        return views;
    }

    std::array<std::string, kSizingFieldCount> strings;
};

val Recalculate(CSizingPage& page, val texts)
{
    page.Recalculate(FieldTextsByName(texts).Views());
    return val::undefined();
}

// The pieces of the design section by talvoro-calc's JSON names, in the order of DesignPiece.
constexpr std::array<const char*, kDesignPieceCount> kPieceNames = {"details", "standard", "target", "run", "heat"};

// The design inputs by name, as the page's section holds them.
constexpr const char* kNumberInputs[] = {"length", "zeta", "target_gradient", "heat_output",
                                         "temperature_difference"};

// A design input's value, none where its text is empty or no design number.
std::optional<double> NumberOf(val inputs, const char* pszName)
{
    return ReadDesignNumberText(Text(inputs, pszName)).value;
}

// What the section asks for: every piece whose inputs hold numbers; the pipe series is chosen for water only.
DesignRequest RequestOf(const CSizingPage& page, val inputs)
{
    DesignRequest request;
    request.details = true;
    request.standard = true;
    if (page.Record().m_nMedium == MediumWater)
    {
        request.pipeSeries = SeriesByName(Text(inputs, "pipe_series"));
        request.heatOutput = NumberOf(inputs, "heat_output");
        request.temperatureDifference = NumberOf(inputs, "temperature_difference");
    }
    request.targetGradient = NumberOf(inputs, "target_gradient");
    request.length = NumberOf(inputs, "length");
    request.zeta = NumberOf(inputs, "zeta");
    return request;
}

// The section's texts for the last calculation and the given inputs ({length, zeta, target_gradient,
// heat_output, temperature_difference, pipe_series} as texts): pieces, a list of {name, requested,
// lines: [{key, caption, text}]}; invalid, the inputs whose text is not empty and no design number;
// takesHeatFlow, whether the heat output's flow may go into the flow field.
val DesignTexts(const CSizingPage& page, val inputs)
{
    const DesignResult design = page.Design(RequestOf(page, inputs));
    val pieces = val::array();
    for (std::size_t index = 0; index < kDesignPieceCount; ++index)
    {
        const auto piece = static_cast<DesignPiece>(index);
        const bool bRequested = IsRequested(design, piece);
        const std::vector<std::string> texts = bRequested ? PieceTexts(design, piece) : std::vector<std::string>();
        val lines = val::array();
        const std::span<const DesignLineSpec> namedLines = LinesOf(piece);
        for (std::size_t i = 0; i < namedLines.size(); ++i)
        {
            val line = val::object();
            line.set("key", std::string(namedLines[i].key));
            line.set("caption", std::string(namedLines[i].caption));
            line.set("text", bRequested ? texts[i] : std::string());
            lines.call<void>("push", line);
        }
        val entry = val::object();
        entry.set("name", std::string(kPieceNames[index]));
        entry.set("requested", bRequested);
        entry.set("lines", lines);
        pieces.call<void>("push", entry);
    }
    val invalid = val::array();
    for (const char* pszName : kNumberInputs)
    {
        const std::string text = Text(inputs, pszName);
        if (!TrimBlanks(text).empty() && !ReadDesignNumberText(text).value)
            invalid.call<void>("push", std::string(pszName));
    }
    val result = val::object();
    result.set("pieces", pieces);
    result.set("invalid", invalid);
    result.set("takesHeatFlow", page.TakesHeatFlow());
    return result;
}

// The flow field's text for the heat output and ΔT texts, from the seven field texts; null where
// they give no flow.
val HeatFlowText(const CSizingPage& page, val texts, const std::string& heatOutput,
                 const std::string& temperatureDifference)
{
    const std::optional<double> dOutput = ReadDesignNumberText(heatOutput).value;
    const std::optional<double> dDifference = ReadDesignNumberText(temperatureDifference).value;
    if (!dOutput || !dDifference)
        return val::null();
    const std::optional<std::string> text = page.HeatFlowText(FieldTextsByName(texts).Views(), *dOutput, *dDifference);
    return text ? val(*text) : val::null();
}

val FieldTexts(const CSizingPage& page)
{
    const SizingFieldTexts fieldTexts = FieldTextsOf(page.Record());
    val texts = val::object();
    for (std::size_t i = 0; i < kSizingFieldCount; ++i)
        texts.set(std::string(kSizingFieldKeys[i]), std::string(fieldTexts[i]));
    return texts;
}

val ResultTexts(const CSizingPage& page)
{
    const CSizingRecord& r = page.Record();
    val texts = val::object();
    texts.set("duct_size", r.m_strDuctSize);
    texts.set("duct_gradient", r.m_strDuctGradient);
    texts.set("pipe_size", r.m_strPipeSize);
    texts.set("pipe_gradient", r.m_strPipeGradient);
    texts.set("side_ratio", r.m_strSideRatio);
    return texts;
}

val BooleansByField(const std::array<bool, 6>& flags)
{
    val byName = val::object();
    for (std::size_t i = 0; i < flags.size(); ++i)
        byName.set(kRoleFieldNames[i], flags[i]);
    return byName;
}

// The role row of the page's mode and flags: readOnly and underlined by field name,
// roundEnabled, litresEnabled and buttonText.
val Roles(const CSizingPage& page)
{
    const CSizingRecord& r = page.Record();
    const std::optional<FieldRoles> roles = FieldRolesFor(r.m_nMode, r.m_bRound, r.m_bLitres);
    if (!roles)
        return val::null();
    val row = val::object();
    row.set("readOnly", BooleansByField(roles->readOnly));
    row.set("underlined", BooleansByField(roles->underlined));
    row.set("roundEnabled", roles->roundEnabled);
    row.set("litresEnabled", roles->litresEnabled);
    row.set("buttonText", std::string(roles->buttonText));
    return row;
}

val Settings(const CSizingPage& page)
{
    const CSizingRecord& r = page.Record();
    val settings = val::object();
    settings.set("mode", r.m_nMode);
    settings.set("round", r.m_bRound != 0);
    settings.set("litres", r.m_bLitres != 0);
    settings.set("medium", r.m_nMedium);
    return settings;
}

template <std::size_t N>
val TextList(const std::array<std::string_view, N>& texts)
{
    val list = val::array();
    for (const std::string_view text : texts)
        list.call<void>("push", std::string(text));
    return list;
}

// The edits with a typing limit, in the order in which closing checks them.
val TypingLimits()
{
    const std::array<std::pair<const char*, int>, 6> limits = {{{"diameter", kMaxCharsDiameter},
                                                                {"velocity", kMaxCharsVelocity},
                                                                {"side1", kMaxCharsSide1},
                                                                {"flow_m3h", kMaxCharsFlowM3h},
                                                                {"flow_ls", kMaxCharsFlowLs},
                                                                {"side2", kMaxCharsSide2}}};
    val list = val::array();
    for (const auto& [pszName, nLimit] : limits)
    {
        val limit = val::object();
        limit.set("field", std::string(pszName));
        limit.set("maxChars", nLimit);
        list.call<void>("push", limit);
    }
    return list;
}

std::string MakerWebAddress()
{
    return std::string(kMakerWebAddress);
}

val MediumTexts()
{
    return TextList(kMediumTexts);
}

val MaterialTexts()
{
    return TextList(kWallMaterialTexts);
}
} // namespace

EMSCRIPTEN_BINDINGS(talvoro)
{
    emscripten::class_<CSizingPage>("SizingPage")
        .constructor<>()
        .function("setMode", &CSizingPage::SetMode)
        .function("toggleRound", &CSizingPage::ToggleRound)
        .function("toggleLitres", &CSizingPage::ToggleLitres)
        .function("setMedium", &CSizingPage::SetMedium)
        .function("setMaterial", &CSizingPage::SetMaterial)
        .function("recalculate", &Recalculate)
        .function("fieldTexts", &FieldTexts)
        .function("resultTexts", &ResultTexts)
        .function("roles", &Roles)
        .function("settings", &Settings)
        .function("bannerShown", &CSizingPage::BannerShown)
        .function("designTexts", &DesignTexts)
        .function("heatFlowText", &HeatFlowText);
    emscripten::function("typingLimits", &TypingLimits);
    emscripten::function("makerWebAddress", &MakerWebAddress);
    emscripten::function("mediumTexts", &MediumTexts);
    emscripten::function("materialTexts", &MaterialTexts);
}
