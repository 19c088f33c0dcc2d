// The page's interface to the sizing logic. Names of fields and results are talvoro-calc's
// JSON names, which are also the ids of the page's elements.
#include "design/DesignInputs.h"
#include "design/DesignTexts.h"
#include "sizing/Banner.h"
#include "sizing/FieldRoles.h"
#include "sizing/Recalculation.h"
#include "sizing/SizingFields.h"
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

// A call that lacks a key would otherwise fail later in the page's script, far from its cause.
[[noreturn]] void ThrowError(const std::string& message)
{
    val::global("Error").new_(message).throw_();
}

std::string Text(val texts, const std::string& name)
{
    const val text = texts[name];
    if (!text.isString())
        ThrowError("talvoro: the texts have no string \"" + name + "\"");
    return text.as<std::string>();
}

// Texts by name from a JavaScript object, kept while the views that the library reads point
// into them: the seven fields, or the design inputs.
template <std::size_t N>
struct TextsByName
{
    template <typename KeyOf>
    TextsByName(val texts, KeyOf keyOf)
    {
        for (std::size_t i = 0; i < N; ++i)
            strings[i] = Text(texts, std::string(keyOf(i)));
    }

    std::array<std::string_view, N> Views() const
    {
        std::array<std::string_view, N> views;
        for (std::size_t i = 0; i < N; ++i)
            views[i] = strings[i];
        return views;
    }

    std::array<std::string, N> strings;
};

TextsByName<kSizingFieldCount> FieldTextsByName(val texts)
{
    return {texts, [](std::size_t i) { return kSizingFieldKeys[i]; }};
}

void SetMode(CSizingPage& page, int nMode)
{
    if (nMode < ModeFlow || nMode > ModeDimensions)
        ThrowError("talvoro: mode " + std::to_string(nMode) + " is not 0, 1 or 2");
    page.SetMode(nMode);
}

val Recalculate(CSizingPage& page, val texts)
{
    page.Recalculate(FieldTextsByName(texts).Views());
    return val::undefined();
}

// The pieces of the design section by talvoro-calc's JSON names, in the order of DesignPiece.
constexpr std::array<const char*, kDesignPieceCount> kPieceNames = {"details", "standard", "target", "run", "heat"};

TextsByName<kDesignInputCount> DesignInputsByName(val inputs)
{
    return {inputs, [](std::size_t i) { return RuleOf(static_cast<DesignInput>(i)).key; }};
}

val PieceEntry(const DesignForm& form, const DesignResult& design, DesignPiece piece)
{
    const std::vector<std::string> texts = SectionTexts(form, design, piece);
    val lines = val::array();
    const std::span<const DesignLineSpec> namedLines = LinesOf(piece);
    for (std::size_t i = 0; i < namedLines.size(); ++i)
    {
        if (!ShowsLine(design.nMedium, namedLines[i]))
            continue;
        val line = val::object();
        line.set("key", std::string(namedLines[i].key));
        line.set("caption", std::string(namedLines[i].caption));
        line.set("text", texts.empty() ? std::string() : texts[i]);
        lines.call<void>("push", line);
    }
    val entry = val::object();
    entry.set("name", std::string(kPieceNames[static_cast<std::size_t>(piece)]));
    entry.set("shown", !texts.empty());
    entry.set("requested", IsRequested(design, piece));
    entry.set("lines", lines);
    return entry;
}

// The section's texts for the last calculation and the given inputs ({length, zeta, target_gradient,
// heat_output, temperature_difference, pipe_series} as texts): pieces, a list of {name, shown (with
// texts or dashes), requested (computed), lines: [{key, caption, text}]} with the lines the medium shows; messages, each input's message by
// name, empty where it is usable or blank; takesHeatFlow, whether the heat output's flow may go into
// the flow field; heatNote, what becomes of that flow.
val DesignTexts(const CSizingPage& page, val inputs)
{
    const CSizingRecord& r = page.Record();
    const TextsByName<kDesignInputCount> texts = DesignInputsByName(inputs);
    const DesignForm form = ReadDesignForm(texts.Views(), r.m_nMedium, SeriesByName(Text(inputs, "pipe_series")));
    const DesignResult design = page.Design(form.request);
    val pieces = val::array();
    for (std::size_t index = 0; index < kDesignPieceCount; ++index)
        pieces.call<void>("push", PieceEntry(form, design, static_cast<DesignPiece>(index)));
    val messages = val::object();
    for (std::size_t i = 0; i < kDesignInputCount; ++i)
        messages.set(std::string(RuleOf(static_cast<DesignInput>(i)).key), form.messages[i]);
    val result = val::object();
    result.set("pieces", pieces);
    result.set("messages", messages);
    result.set("takesHeatFlow", TakesHeatFlow(r.m_nMedium, r.m_nMode));
    result.set("heatNote", std::string(HeatTransferNote(r.m_nMedium, r.m_nMode)));
    return result;
}

// The l/s field's text for the heat output and ΔT texts, from the seven field texts; null where
// they give no flow.
val HeatFlowText(const CSizingPage& page, val texts, const std::string& heatOutput,
                 const std::string& temperatureDifference)
{
    const std::optional<double> dOutput = ReadDesignInput(DesignInput::HeatOutput, heatOutput).value;
    const std::optional<double> dDifference =
        ReadDesignInput(DesignInput::TemperatureDifference, temperatureDifference).value;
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
        .function("setMode", &SetMode)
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
