#pragma once

#include "dialog/logic/Recalculation.h"
#include "dialog/logic/SizingRecord.h"

#include <string>

// What the sizing dialog keeps between its events, for a front end without the window layer:
// the record, the wall material's roughness and the banner rotation. Its handlers change the
// record as the dialog's do; the page then shows the record.
class CSizingPage
{
public:
    // The record as the dialog's start-up sets it before its first calculation, banner "IDB_1".
    CSizingPage();

    void SetMode(int nMode);
    void ToggleRound();
    void ToggleLitres();
    void SetMedium(int nMedium);
    void SetMaterial(int nMaterial);

    // One calculation from the texts the seven fields show; the banner moves on.
    RecalculationFigures Recalculate(const SizingFieldTexts& texts);

    const CSizingRecord& Record() const { return m_record; }

    // The banner picture now shown, "IDB_1" to "IDB_5".
    const std::string& BannerShown() const { return m_strBannerShown; }

private:
    CSizingRecord m_record;
    int m_nBanner;
    std::string m_strBannerShown;
};
