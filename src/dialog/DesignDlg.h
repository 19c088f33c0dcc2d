#pragma once

#include "dialog/companion/DesignView.h"
#include "sizing/Recalculation.h"
#include "sizing/SizingRecord.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"

#include <array>
#include <optional>
#include <string>

// What the companion asks of the dialog it accompanies.
class CDesignOwner
{
public:
    // The flow in l/s becomes the calculation's input, at full precision, entered in l/s, and the
    // dialog calculates.
    virtual void TakeFlow(double dFlowLs) = 0;

protected:
    ~CDesignOwner() = default;
};

// The companion window "Talvoro – Auslegung": a modeless window beside the sizing dialog with
// the design figures of its last calculation, the texts that talvoro-calc and the page show.
// Escape and "Schließen" only hide it.
class CDesignDlg : public CDialog
{
public:
    explicit CDesignDlg(CDesignOwner& owner);

    // The dialog's latest calculation, shown at once while the window exists.
    void Follow(const CSizingRecord& record, const RecalculationFigures& figures, const ListTexts& lists);
    // The plain-text summary of that calculation and of the figures beside it.
    std::string Summary() const;

protected:
    static const EventMap kEventMap;
    const EventMap* GetEventMap() const override { return &kEventMap; }
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    static const std::array<EventEntry, 8> kEventEntries;

    void ReadInputs();
    void ShowTexts();
    void ShowPiece(const DesignForm& form, const DesignResult& design, DesignPiece piece);
    void ShowHeat(const DesignResult& design);
    void SetText(int nId, const std::string& text);

    void OnInputChanged();
    void OnSeriesChanged();
    void OnTakeFlow();
    void OnCopy();

    CDesignOwner& m_owner;
    DesignView m_view;
    std::optional<double> m_dFlowToTake; // l/s
    CComboBox m_comboSeries;
    CButton m_btnTakeFlow;
};
