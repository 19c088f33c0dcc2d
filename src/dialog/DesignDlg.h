#pragma once

#include "dialog/companion/DesignSummary.h"
#include "dialog/companion/DesignTexts.h"
#include "sizing/SizingRecord.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"

#include <array>
#include <string>

// What the companion asks of the dialog it accompanies.
class CDesignOwner
{
public:
    // The flow becomes the calculation's input, at full precision, and the dialog calculates.
    virtual void TakeFlow(const HeatFlow& flow) = 0;

protected:
    ~CDesignOwner() = default;
};

// The companion window "Talvoro – Auslegung": a modeless window beside the sizing dialog with
// the figures behind its last calculation, standard sizes, the loss of a run, sizes for a
// target gradient and the flow of a heat output. Escape and "Schließen" only hide it.
class CDesignDlg : public CDialog
{
public:
    explicit CDesignDlg(CDesignOwner& owner);

    // The dialog's latest calculation, shown at once while the window exists.
    void Follow(const CSizingRecord& record, const ListTexts& lists);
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

    DesignInputs ReadInputs() const;
    void ShowTexts();
    void ShowShape(int nColumn, const ShapeTexts& texts);
    void SetText(int nId, const std::string& text);

    void OnInputChanged();
    void OnSeriesChanged();
    void OnTakeFlow();
    void OnCopy();

    CDesignOwner& m_owner;
    CSizingRecord m_record;
    ListTexts m_lists;
    SeriesId m_waterPipeSeries = SeriesId::Steel;
    DesignTexts m_texts;
    CComboBox m_comboSeries;
    CButton m_btnTakeFlow;
};
