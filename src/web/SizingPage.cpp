#include "web/SizingPage.h"

#include "design/DesignTexts.h"
#include "sizing/Banner.h"
#include "sizing/StartState.h"
#include "physics/PressureGradient.h"
#include "physics/WallMaterials.h"

CSizingPage::CSizingPage()
    : m_record(StartRecord()), m_nBanner(kStartBanner), m_strBannerShown(BannerName(kStartBanner))
{
}

void CSizingPage::SetMode(int nMode)
{
    m_record.m_nMode = nMode;
}

void CSizingPage::ToggleRound()
{
    m_record.m_bRound = !m_record.m_bRound;
}

void CSizingPage::ToggleLitres()
{
    m_record.m_bLitres = !m_record.m_bLitres;
}

void CSizingPage::SetMedium(int nMedium)
{
    m_record.m_nMedium = nMedium;
}

void CSizingPage::SetMaterial(int nMaterial)
{
    m_record.m_dRoughness = WallRoughness(nMaterial);
}

RecalculationFigures CSizingPage::Recalculate(const SizingFieldTexts& texts)
{
    m_figures = RecalculateRecord(m_record, texts);
    m_strBannerShown = BannerName(m_nBanner);
    m_nBanner = m_nBanner % kBannerCount + 1;
    return m_figures;
}

DesignResult CSizingPage::Design(const DesignRequest& request) const
{
    return DesignFiguresOf(request, m_record, m_figures);
}

std::optional<std::string> CSizingPage::HeatFlowText(const SizingFieldTexts& texts, double dOutputKw,
                                                     double dTemperatureDifference) const
{
    CSizingRecord calculated = m_record;
    RecalculateRecord(calculated, texts);
    return HeatFlowFieldText(dOutputKw, dTemperatureDifference, calculated.m_dTemperature, true);
}
