#include "network/NetworkTexts.h"

#include "network/BalancingTexts.h"
#include "network/WaterFlows.h"
#include "numtext/FormatFixed.h"
#include "numtext/ShortestText.h"
#include "physics/WallMaterials.h"
#include "sizing/SizingRecord.h"

namespace
{
constexpr std::string_view kPathArrow = " → ";
constexpr std::string_view kWarningJoint = "; ";
constexpr int kDecimalsLength = 2;
constexpr int kDecimalsPumpFlow = 2; // m³/h: a heating pump's flow is often below 1 m³/h
constexpr int kDecimalsPumpHead = 2; // m
constexpr int kDecimalsKilopascal = 1;
constexpr double kPascalsPerKilopascal = 1000.0;
constexpr double kKilopascalsShownFrom = 10000.0; // Pa: a pump's pressure is read in kPa

std::string Pressure(double dPa)
{
    return FormatFixed(dPa, kDecimalsNetworkPressure) + " Pa";
}

std::string Kilopascals(double dPa)
{
    return FormatFixed(dPa / kPascalsPerKilopascal, kDecimalsKilopascal) + " kPa";
}

// "11800.0 Pa (11.8 kPa)" for water from 10 kPa on, "850.0 Pa" below and for air.
std::string SummaryPressure(double dPa, const NetworkOptions& options)
{
    if (options.nMedium != MediumWater || dPa < kKilopascalsShownFrom)
        return Pressure(dPa);
    return Pressure(dPa) + " (" + Kilopascals(dPa) + ")";
}

// "Förderstrom 0.65 m³/h, Förderhöhe 1.20 m (11.8 kPa)"
std::string PumpDutyText(const NetworkSummary& summary)
{
    return "Förderstrom " + FormatFixed(summary.dFlowM3h, kDecimalsPumpFlow) + " m³/h, Förderhöhe " +
           FormatFixed(summary.dPumpHeadM, kDecimalsPumpHead) + " m (" + Kilopascals(summary.dPressurePa) + ")";
}

std::string_view SectionKindText(const NetworkOptions& options)
{
    switch (SectionSeries(options))
    {
    case SeriesId::Rect:
        return "Rechteckkanal nach DIN EN 1505";
    case SeriesId::Round:
        return options.nMedium == MediumWater ? "Rundrohr nach DIN EN 1506" : "Rundkanal nach DIN EN 1506";
    case SeriesId::Steel:
        return "Stahlrohr nach DIN EN 10255";
    case SeriesId::Copper:
        break;
    }
    return "Kupferrohr nach DIN EN 1057";
}

std::string LimitText(const NetworkOptions& options)
{
    std::string text;
    if (options.maxVelocity)
        text = "v ≤ " + FormatFixed(*options.maxVelocity, kDecimalsVelocity) + " m/s";
    if (options.maxGradient)
        text += (text.empty() ? "R ≤ " : ", R ≤ ") + FormatFixed(*options.maxGradient, kDecimalsNetworkGradient) +
                " Pa/m";
    return text.empty() ? "Grenzen je Teilstrecke" : text;
}
} // namespace

void FillSectionTexts(const NetworkResult& result, std::size_t row, SectionTextRow& texts)
{
    const SectionFigures& f = result.sections[row];
    texts[TextFlowM3h] = FormatFixed(f.dFlowM3h, kDecimalsFlowM3h);
    texts[TextFlowLs] = FormatFixed(f.dFlowLs, kDecimalsFlowLs);
    texts[TextSize] = f.SizeText();
    texts[TextVelocity] = FormatFixed(f.dVelocity, kDecimalsVelocity);
    texts[TextGradient] = FormatFixed(f.dGradient, kDecimalsNetworkGradient);
    texts[TextFriction] = FormatFixed(f.dFriction, kDecimalsNetworkPressure);
    texts[TextFittings] = FormatFixed(f.dFittings, kDecimalsNetworkPressure);
    texts[TextSection] = FormatFixed(f.dSection, kDecimalsNetworkPressure);
    texts[TextPath] = FormatFixed(f.dPathPa, kDecimalsNetworkPressure);
    texts[TextThrottle] = f.bOutlet ? FormatFixed(f.dThrottlePa, kDecimalsNetworkPressure) : std::string();
    texts[TextCritical] = f.bCritical ? "1" : "0";
    texts[TextWarning].clear();
    for (const SectionWarning& warning : WarningsOf(result, row))
    {
        if (!texts[TextWarning].empty())
            texts[TextWarning] += kWarningJoint;
        texts[TextWarning] += warning.text;
    }
}

std::string FittingsZetaText(const NetworkResult& result, std::size_t row)
{
    return FormatFixed(result.fittings->zeta[row], kDecimalsFittingsZeta);
}

std::map<std::string, std::string> SectionOutputTexts(const NetworkResult& result, std::size_t row)
{
    SectionTextRow texts;
    FillSectionTexts(result, row, texts);
    std::map<std::string, std::string> keyed;
    for (std::size_t i = 0; i < texts.size(); ++i)
        keyed.emplace(kSectionTextKeys[i], std::move(texts[i]));
    if (result.fittings)
        keyed.emplace(kFittingsZetaKey, FittingsZetaText(result, row));
    AddValveTexts(result, row, keyed);
    if (result.water)
    {
        std::array<std::string, 2> flows = WaterFlowTexts(*result.water, result.sections[row]);
        for (std::size_t i = 0; i < flows.size(); ++i)
            keyed.emplace(kWaterFlowKeys[i], std::move(flows[i]));
        keyed.emplace(kWaterFlowTextKey, HourlyFlowText(*result.water, result.sections[row].dFlowLs));
    }
    return keyed;
}

// "1200 m³/h (333.33 l/s)"; water's "617 l/h (614 kg/h), 0.17 l/s".
std::string SummaryFlowText(const NetworkResult& result)
{
    const NetworkSummary& summary = result.summary;
    if (result.water)
        return HourlyFlowText(*result.water, summary.dFlowLs) + ", " + FormatFixed(summary.dFlowLs, kDecimalsFlowLs) +
               " l/s";
    return FormatFixed(summary.dFlowM3h, kDecimalsFlowM3h) + " m³/h (" + FormatFixed(summary.dFlowLs, kDecimalsFlowLs) +
           " l/s)";
}

std::vector<std::pair<std::string, std::string>> SummaryTexts(const NetworkResult& result,
                                                              const NetworkOptions& options)
{
    const NetworkSummary& summary = result.summary;
    std::string path;
    for (const std::string& id : summary.criticalPath)
    {
        if (!path.empty())
            path += kPathArrow;
        path += id;
    }
    std::vector<std::pair<std::string, std::string>> texts = {
        {"critical_path", std::move(path)},
        {"critical_pa", SummaryPressure(summary.dCriticalPa, options)},
        {"pressure_pa", SummaryPressure(summary.dPressurePa, options)},
        {"flow_m3h", SummaryFlowText(result)},
        {"sections", std::to_string(summary.nSections)},
        {"length_m", FormatFixed(summary.dLengthM, kDecimalsLength) + " m"},
    };
    if (options.nMedium == MediumWater)
        texts.emplace_back("pump_duty", PumpDutyText(summary));
    if (result.water)
        texts.emplace_back("properties", PropertiesText(*result.water));
    return texts;
}

std::string SummaryCaption(std::string_view key, const NetworkOptions& options)
{
    if (key == "critical_path")
        return "Ungünstigster Strang";
    if (key == "critical_pa")
        return "Druckverlust des Strangs";
    if (key == "pressure_pa")
        return options.nMedium == MediumWater ? "Pumpendruck" : "Ventilatordruck";
    if (key == "flow_m3h")
        return "Volumenstrom";
    if (key == "sections")
        return "Teilstrecken";
    if (key == "length_m")
        return "Gesamtlänge";
    if (key == "pump_duty")
        return "Betriebspunkt der Pumpe";
    if (key == "properties")
        return "Stoffwerte";
    return std::string(key);
}

std::vector<std::pair<std::string, std::string>> HeadTexts(const NetworkOptions& options)
{
    std::vector<std::pair<std::string, std::string>> head = {
        {"Medium", std::string(kMediumTexts[static_cast<std::size_t>(options.nMedium)])},
        {"Rohrart", std::string(kWallMaterialTexts[static_cast<std::size_t>(options.nMaterial)])},
        {"Temperatur des Mediums", FormatFixed(options.dTemperature, kDecimalsTemperature) + " °C"},
        {"Querschnitt", std::string(SectionKindText(options))},
        {"Auslegung", LimitText(options)},
    };
    if (SectionSeries(options) == SeriesId::Rect && options.dSide2 > 0.0)
        head.emplace_back("Kanalseite 2", ShortestText(options.dSide2) + " mm");
    if (options.minSize)
        head.emplace_back("Mindestgröße", options.minSize->text);
    if (options.bTwoPipe)
        head.emplace_back("Zweirohrnetz", "Reibung und Einzelwiderstände doppelt (Vor- und Rücklauf)");
    if (options.dEquipmentPa > 0.0)
        head.emplace_back("Geräteverlust", Pressure(options.dEquipmentPa));
    if (options.dReservePercent > 0.0)
        head.emplace_back("Reserve", ShortestText(options.dReservePercent) + " %");
    return head;
}

std::pair<std::string, std::string> FittingsHeadText(const NetworkOptions& options)
{
    std::string_view way = options.flowDirection == AirFlow::Supply ? "als Zuluft" : "als Abluft";
    if (options.nMedium == MediumWater)
        way = options.bTwoPipe ? "im Vorlauf und im Rücklauf" : "im Vorlauf";
    return {"Formstücke", std::string(way)};
}

std::string SectionFlowText(const NetworkResult& result, std::size_t row, const SectionTextRow& texts)
{
    if (result.water)
        return HourlyFlowText(*result.water, result.sections[row].dFlowLs);
    return texts[TextFlowM3h] + " m³/h (" + texts[TextFlowLs] + " l/s)";
}

std::vector<std::string> ErrorLines(const std::vector<NetworkError>& errors)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < errors.size() && i < kListedErrors; ++i)
        lines.push_back(errors[i].message);
    if (errors.size() > kListedErrors)
    {
        const std::size_t more = errors.size() - kListedErrors;
        lines.push_back("... and " + std::to_string(more) + (more == 1 ? " more error" : " more errors"));
    }
    return lines;
}
