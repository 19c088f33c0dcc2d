#pragma once

#include "design/DesignFigures.h"
#include "sizing/Recalculation.h"
#include "sizing/SizingRecord.h"

#include <optional>
#include <string>

// What the sizing dialog keeps between its events, for a front end without the window layer:
// the record, the wall material's roughness, what the last calculation computed and the banner
// rotation. Its handlers change the record as the dialog's do; the page then shows the record.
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

    // The design figures of the last calculation, as talvoro-calc gives them for the same inputs.
    DesignResult Design(const DesignRequest& request) const;

    // The text for the l/s field that carries the heat output, with the temperature as a calculation
    // from these field texts reads it; none where the inputs give no finite flow. The page enters the
    // flow in l/s, whose two decimals keep it closer than the m³/h field's none.
    std::optional<std::string> HeatFlowText(const SizingFieldTexts& texts, double dOutputKw,
                                            double dTemperatureDifference) const;

    // The banner picture now shown, "IDB_1" to "IDB_5".
    const std::string& BannerShown() const { return m_strBannerShown; }

private:
    CSizingRecord m_record;
    RecalculationFigures m_figures;
    int m_nBanner;
    std::string m_strBannerShown;
};
