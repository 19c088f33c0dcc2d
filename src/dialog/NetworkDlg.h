#pragma once

#include "network/NetworkCsv.h"
#include "network/NetworkOptions.h"
#include "network/NetworkSizing.h"
#include "network/NetworkTable.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The network window "Talvoro – Netz": a modeless window beside the sizing dialog with a
// network's options, its sections as an editable table with their figures, the summary and
// the schematic. Escape and "Schließen" only hide it; the network stays.
class CNetworkDlg : public CDialog
{
public:
    CNetworkDlg();

    // Reads a CSV or JSON network into the window; a JSON file's options become the window's.
    // On failure says why and keeps the network shown.
    BOOL OpenNetwork(const std::string& strPathName);
    // Writes the network as the name says, CSV or JSON; on failure says so, and the file
    // that was there stays as it was.
    BOOL SaveNetwork(const std::string& strPathName);
    // Asks whether to save a changed network; FALSE when the user cancels or the save fails.
    BOOL SaveModified();
    BOOL IsModified() const { return m_bModified ? TRUE : FALSE; }
    const std::string& GetPathName() const { return m_strPathName; }

    // A handler that fails for lack of memory says so; the network stays as it was shown.
    BOOL OnCmdMsg(int nId, UINT nCode) override;

protected:
    static const EventMap kEventMap;
    const EventMap* GetEventMap() const override { return &kEventMap; }
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnContextMenu(CWnd* pWnd, CPoint point) override;

private:
    static const std::array<EventEntry, 28> kEventEntries;

    // The lists' options, and the edits' texts as a command line gives them.
    NetworkOptions ListOptions();
    NetworkOptionTexts EditTexts();
    void ShowOptions(const NetworkOptionTexts& texts, bool bAll);
    void ShowOptionText(int nId, const std::optional<std::string>& text);
    void ShowTable();
    void Recalculate();
    void ShowResults();
    void ShowSummary();
    void ShowBalancing();
    void ShowErrors();
    void SetText(int nId, const std::string& text);
    bool HasFigures() const;
    std::size_t ResultCount() const;
    int ResultColumn(std::size_t nResult) const;
    std::optional<std::size_t> SelectedRows(std::size_t& nCount) const;

    void OnOptionChanged();
    void OnCellChanged();
    void OnInsertRow();
    void OnDeleteRow();
    void OnCopyCells();
    void OnPasteCells();
    void OnSchematicClicked();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnCopyTable();
    void OnSaveSchematic();

    NetworkTable m_network;
    NetworkCsvStyle m_fileStyle; // the CSV file's, kept when it is saved
    NetworkOptions m_options;
    NetworkResult m_result;
    std::string m_strPathName;
    bool m_bModified = false;
    // Options the program fills are no changes of the user's.
    bool m_bShowing = false;
    // A water network's table ends in a column of its flows in l/h and kg/h.
    bool m_bWaterFlowColumn = false;

    CComboBox m_comboMedium;
    CComboBox m_comboMaterial;
    CComboBox m_comboShape;
    CComboBox m_comboPipeSeries;
    CComboBox m_comboFlowDirection;
    CComboBox m_comboProperties;
    CButton m_chkTwoPipe;
    CTableCtrl m_tableSections;
    CTableCtrl m_tableBalancing;
    CSvgPicture m_picSchematic;
};
