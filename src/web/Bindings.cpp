// The page's interface to the sizing logic. Names of fields and results are talvoro-calc's
// JSON names, which are also the ids of the page's elements.
#include "dialog/SizingResources.h"
#include "dialog/logic/FieldRoles.h"
#include "physics/WallMaterials.h"
#include "web/SizingPage.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace
{
using emscripten::val;

// The edits by their role in FieldRoles (kRoleEditIds, kCaptionIds).
constexpr std::array<const char*, 6> kRoleFieldNames = {"flow_m3h", "flow_ls", "velocity",
                                                        "side1",    "side2",   "diameter"};

std::string Text(val texts, const char* pszName)
{
    return texts[pszName].as<std::string>();
}

// Takes the seven field texts by name from a JavaScript object.
val Recalculate(CSizingPage& page, val texts)
{
    const std::string temperature = Text(texts, "temperature");
    const std::string flowM3h = Text(texts, "flow_m3h");
    const std::string flowLs = Text(texts, "flow_ls");
    const std::string velocity = Text(texts, "velocity");
    const std::string side1 = Text(texts, "side1");
    const std::string side2 = Text(texts, "side2");
    const std::string diameter = Text(texts, "diameter");
    page.Recalculate({temperature, flowM3h, flowLs, velocity, side1, side2, diameter});
    return val::undefined();
}

val FieldTexts(const CSizingPage& page)
{
    const CSizingRecord& r = page.Record();
    val texts = val::object();
    texts.set("temperature", r.m_strTemperature);
    texts.set("flow_m3h", r.m_strFlowM3h);
    texts.set("flow_ls", r.m_strFlowLs);
    texts.set("velocity", r.m_strVelocity);
    texts.set("side1", r.m_strSide1);
    texts.set("side2", r.m_strSide2);
    texts.set("diameter", r.m_strDiameter);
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
        .function("bannerShown", &CSizingPage::BannerShown);
    emscripten::function("typingLimits", &TypingLimits);
    emscripten::function("makerWebAddress", &MakerWebAddress);
    emscripten::function("mediumTexts", &MediumTexts);
    emscripten::function("materialTexts", &MaterialTexts);
}
