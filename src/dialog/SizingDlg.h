#pragma once

#include "controls/LinkLabel.h"
#include "dialog/DesignDlg.h"
#include "dialog/NetworkDlg.h"
#include "sizing/SizingRecord.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

#include <array>
#include <string>

// The calculator's main window: a modal dialog on template 102 that holds the whole record,
// with the companion window of design figures and the network window beside it.
class CSizingDlg : public CDialog, private CSizingRecord, private CDesignOwner
{
public:
    explicit CSizingDlg(CWnd* pParent = nullptr);
    ~CSizingDlg() override;

    // The network window opens on this file as the dialog starts.
    void OpenNetworkOnStart(const std::string& strPathName);

protected:
    static const EventMap kEventMap;
    const EventMap* GetEventMap() const override { return &kEventMap; }
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Ending the dialog ends the network window too, once a changed network is saved or given up.
    void OnOK() override;
    void OnCancel() override;
    void OnContextMenu(CWnd* pWnd, CPoint point) override;

private:
    static const std::array<EventEntry, 20> kEventEntries;

    void UpdateFieldRoles();
    void Recalculate();

    void OnModeFlow();
    void OnModeVelocity();
    void OnModeDimensions();
    void OnToggleRound();
    void OnToggleLitres();
    template <int nId>
    void OnFieldSetFocus();
    void OnMaterialChanged();
    void OnMediumChanged();
    void OnShowDesign();
    void OnCopyDesign();
    void OnShowNetwork();
    void FollowInDesign();
    void TakeFlow(double dFlowLs) override;

    int m_nBanner = 1;
    CLinkLabel m_banner;
    CEdit m_editTemperature;
    CComboBox m_comboMaterial;
    CComboBox m_comboMedium;
    CButton m_btnCalc;
    CLinkLabel m_lblSide1;
    CLinkLabel m_lblSide2;
    CLinkLabel m_lblVelocity;
    CLinkLabel m_lblDiameter;
    CLinkLabel m_lblFlowM3h;
    CLinkLabel m_lblFlowLs;
    CButton m_chkLitres;
    CButton m_chkRound;
    CEdit m_editSide2;
    CEdit m_editFlowLs;
    CEdit m_editFlowM3h;
    CEdit m_editSide1;
    CEdit m_editVelocity;
    CEdit m_editDiameter;
    CWnd* m_pLastField = nullptr;
    HBITMAP m_hBanner = nullptr;
    RecalculationFigures m_figures; // what the last calculation computed, for the companion
    CDesignDlg m_dlgDesign{*this};
    CNetworkDlg m_dlgNetwork;
    std::string m_strStartNetwork;
};
