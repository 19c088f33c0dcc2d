#include "web/SizingPage.h"

#include "dialog/SizingResources.h"
#include "dialog/logic/StartState.h"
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
    const RecalculationFigures figures = RecalculateRecord(m_record, texts);
    m_strBannerShown = BannerName(m_nBanner);
    m_nBanner = m_nBanner % kBannerCount + 1;
    return figures;
}
