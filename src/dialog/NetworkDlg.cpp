#include "dialog/NetworkDlg.h"

#include "dialog/NetworkIds.h"
#include "dialog/NetworkTemplate.h"
#include "dialog/companion/DesignLabels.h"
#include "dialog/companion/DesignView.h"
#include "dialog/companion/NetworkLabels.h"
#include "dialog/companion/NetworkSheet.h"
#include "network/BalancingTexts.h"
#include "network/NetworkCalculation.h"
#include "network/NetworkCsv.h"
#include "network/NetworkInput.h"
#include "network/NetworkJson.h"
#include "network/NetworkReaders.h"
#include "network/NetworkSvg.h"
#include "network/NetworkTexts.h"
#include "network/WaterFlows.h"
#include "formats/PastedCells.h"
#include "formats/Separator.h"
#include "physics/WallMaterials.h"
#include "sizing/ExactFieldText.h"
#include "platform/Clipboard.h"
#include "platform/DataExchange.h"
#include "platform/FileDialog.h"
#include "platform/Menu.h"
#include "platform/WholeFile.h"
#include "platform/WinApp.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace
{
// The table's own keys: rows in and out, and cells to and from a spreadsheet.
constexpr ACCEL kTableKeys[] = {
    {FVIRTKEY, VK_INSERT, ID_NETWORK_INSERT_ROW},
    {FVIRTKEY, VK_DELETE, ID_NETWORK_DELETE_ROW},
    {FVIRTKEY | FCONTROL, 'C', ID_NETWORK_COPY_CELLS},
    {FVIRTKEY | FCONTROL, 'V', ID_NETWORK_PASTE_CELLS},
};

constexpr std::string_view kNetworkFilter =
    "Netze (*.csv;*.json)|*.csv;*.json|CSV-Dateien (*.csv)|*.csv|JSON-Dateien (*.json)|*.json||";
constexpr std::string_view kSchematicFilter = "SVG-Bilder (*.svg)|*.svg||";
constexpr std::string_view kCsvExtension = "csv";
constexpr std::string_view kSvgExtension = "svg";
// The copied table goes to a German spreadsheet, which takes the comma for the decimal mark.
constexpr NetworkCsvStyle kCopiedTableStyle = [] {
    NetworkCsvStyle style(kTab);
    style.bDecimalComma = true;
    return style;
}();
// The attribute that names a section's element in the schematic.
constexpr std::string_view kSectionAttribute = "data-section";
constexpr std::string_view kIdColumn = "id";
// The summary's lines, keyed as the summary's texts.
constexpr std::array<std::string_view, kNetworkSummaryLines> kSummaryKeys = {
    "critical_path", "critical_pa", "pressure_pa", "flow_m3h", "sections", "length_m", "properties",
};

constexpr std::pair<int, std::optional<std::string> NetworkOptionTexts::*> kOptionEdits[] = {
    {IDC_NETWORK_TEMPERATURE, &NetworkOptionTexts::temperature},
    {IDC_NETWORK_SIDE2, &NetworkOptionTexts::side2},
    {IDC_NETWORK_MAX_VELOCITY, &NetworkOptionTexts::maxVelocity},
    {IDC_NETWORK_MAX_GRADIENT, &NetworkOptionTexts::maxGradient},
    {IDC_NETWORK_EQUIPMENT, &NetworkOptionTexts::equipmentPa},
    {IDC_NETWORK_RESERVE, &NetworkOptionTexts::reserve},
    {IDC_NETWORK_TEMPERATURE_DIFFERENCE, &NetworkOptionTexts::temperatureDifference},
    {IDC_NETWORK_VALVE_PA, &NetworkOptionTexts::valvePa},
    {IDC_NETWORK_VALVE_KV, &NetworkOptionTexts::valveKv},
    {IDC_NETWORK_MIN_SIZE, &NetworkOptionTexts::minSize},
};

// The pump's line of the summary, which a water network has beside the others.
constexpr std::string_view kPumpDutyKey = "pump_duty";

std::string Quoted(const std::string& text)
{
    return "„" + text + "“";
}

std::string Lines(const std::vector<NetworkError>& errors)
{
    std::string text;
    for (const std::string& line : ErrorLines(errors))
        text += "\n" + line;
    return text;
}
} // namespace

const std::array<EventEntry, 28> CNetworkDlg::kEventEntries = {
    OnEvent(IDC_NETWORK_MEDIUM, CBN_SELCHANGE, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_MATERIAL, CBN_SELCHANGE, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_SHAPE, CBN_SELCHANGE, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_PIPE_SERIES, CBN_SELCHANGE, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_FLOW_DIRECTION, CBN_SELCHANGE, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_PROPERTIES, CBN_SELCHANGE, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_TEMPERATURE, EN_CHANGE, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_SIDE2, EN_CHANGE, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_MAX_VELOCITY, EN_CHANGE, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_MAX_GRADIENT, EN_CHANGE, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_EQUIPMENT, EN_CHANGE, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_RESERVE, EN_CHANGE, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_TEMPERATURE_DIFFERENCE, EN_CHANGE, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_MIN_SIZE, EN_CHANGE, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_TWO_PIPE, BN_CLICKED, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_VALVE_PA, EN_CHANGE, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_VALVE_KV, EN_CHANGE, &CNetworkDlg::OnOptionChanged),
    OnEvent(IDC_NETWORK_TABLE, TBN_CELLCHANGED, &CNetworkDlg::OnCellChanged),
    OnEvent(ID_NETWORK_INSERT_ROW, CN_COMMAND, &CNetworkDlg::OnInsertRow),
    OnEvent(ID_NETWORK_DELETE_ROW, CN_COMMAND, &CNetworkDlg::OnDeleteRow),
    OnEvent(ID_NETWORK_COPY_CELLS, CN_COMMAND, &CNetworkDlg::OnCopyCells),
    OnEvent(ID_NETWORK_PASTE_CELLS, CN_COMMAND, &CNetworkDlg::OnPasteCells),
    OnEvent(IDC_NETWORK_SCHEMATIC, STN_CLICKED, &CNetworkDlg::OnSchematicClicked),
    OnEvent(IDC_NETWORK_OPEN, BN_CLICKED, &CNetworkDlg::OnOpen),
    OnEvent(IDC_NETWORK_SAVE, BN_CLICKED, &CNetworkDlg::OnSave),
    OnEvent(IDC_NETWORK_SAVE_AS, BN_CLICKED, &CNetworkDlg::OnSaveAs),
    OnEvent(IDC_NETWORK_COPY_TABLE, BN_CLICKED, &CNetworkDlg::OnCopyTable),
    OnEvent(IDC_NETWORK_SAVE_SCHEMATIC, BN_CLICKED, &CNetworkDlg::OnSaveSchematic),
};
const EventMap CNetworkDlg::kEventMap{&CDialog::kEventMap, kEventEntries};

CNetworkDlg::CNetworkDlg() : CDialog(kNetworkTemplate), m_network(NewNetworkTable())
{
}

void CNetworkDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NETWORK_MEDIUM, m_comboMedium);
    DDX_Control(pDX, IDC_NETWORK_MATERIAL, m_comboMaterial);
    DDX_Control(pDX, IDC_NETWORK_SHAPE, m_comboShape);
    DDX_Control(pDX, IDC_NETWORK_PIPE_SERIES, m_comboPipeSeries);
    DDX_Control(pDX, IDC_NETWORK_FLOW_DIRECTION, m_comboFlowDirection);
    DDX_Control(pDX, IDC_NETWORK_PROPERTIES, m_comboProperties);
    DDX_Control(pDX, IDC_NETWORK_TWO_PIPE, m_chkTwoPipe);
    DDX_Control(pDX, IDC_NETWORK_TABLE, m_tableSections);
    DDX_Control(pDX, IDC_NETWORK_BALANCING, m_tableBalancing);
    DDX_Control(pDX, IDC_NETWORK_SCHEMATIC, m_picSchematic);
}

BOOL CNetworkDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const std::string_view medium : kMediumTexts)
        m_comboMedium.AddString(std::string(medium));
    for (const std::string_view material : kWallMaterialTexts)
        m_comboMaterial.AddString(std::string(material));
    for (const std::string_view shape : kNetworkShapeTexts)
        m_comboShape.AddString(std::string(shape));
    for (const std::string_view series : kPipeSeriesTexts)
        m_comboPipeSeries.AddString(std::string(series));
    for (const std::string_view flow : kNetworkFlowDirectionTexts)
        m_comboFlowDirection.AddString(std::string(flow));
    for (const std::string_view properties : kNetworkPropertiesTexts)
        m_comboProperties.AddString(std::string(properties));
    m_tableSections.SetKeyCommands(kTableKeys);
    ShowOptions({}, true);
    ShowTable();
    Recalculate();
    return TRUE;
}

void CNetworkDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}

BOOL CNetworkDlg::OnCmdMsg(int nId, UINT nCode)
{
    BOOL bHandled = FALSE;
    if (const std::optional<std::string> failure = FailureOf([&] { bHandled = CDialog::OnCmdMsg(nId, nCode); }))
    {
        AfxMessageBox("Das ging nicht: " + *failure + "\nDas Netz bleibt, wie es war.", MB_ICONEXCLAMATION);
        return TRUE;
    }
    return bHandled;
}

BOOL CNetworkDlg::OpenNetwork(const std::string& strPathName)
{
    std::ifstream input(strPathName, std::ios::binary);
    if (!input)
    {
        AfxMessageBox("Die Datei " + Quoted(strPathName) + " lässt sich nicht öffnen.", MB_ICONEXCLAMATION);
        return FALSE;
    }
    NetworkCalculation opened = OpenNetworkFile(strPathName, input);
    if (!opened.bFileReadable)
    {
        AfxMessageBox("Die Datei " + Quoted(strPathName) + " ist kein lesbares Netz:" + Lines(opened.result.errors),
                      MB_ICONEXCLAMATION);
        return FALSE;
    }
    for (const std::string& warning : opened.warnings)
        AfxMessageBox("Die Datei " + Quoted(strPathName) + ": " + warning, MB_ICONINFORMATION);
    m_network = std::move(opened.table);
    m_fileStyle = CsvStyleOf(opened);
    m_strPathName = strPathName;
    if (GetSafeHwnd() != nullptr)
    {
        // A JSON network brings all its options; a CSV one is computed with the window's.
        ShowOptions(opened.fileOptions, IsJsonFileName(strPathName));
        ShowTable();
        Recalculate();
    }
    m_bModified = false;
    return TRUE;
}

BOOL CNetworkDlg::SaveNetwork(const std::string& strPathName)
{
    std::string bytes;
    const bool bJson = IsJsonFileName(strPathName);
    // The JSON document holds the figures beside the cells; without figures it would lose the sections.
    if (bJson && !m_result.errors.empty())
    {
        AfxMessageBox("Ein Netz mit Fehlern lässt sich nur als CSV speichern; " + Quoted(strPathName) +
                          " bleibt, wie es war.",
                      MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (bJson)
    {
        std::ostringstream out;
        WriteNetworkJson(out, m_network, m_result, m_options);
        bytes = out.str();
    }
    else
        bytes = NetworkInputCsv(m_network, m_fileStyle);
    const std::string error = WriteWholeFile(strPathName, bytes);
    if (!error.empty())
    {
        AfxMessageBox("Das Netz konnte nicht in " + Quoted(strPathName) + " gespeichert werden: " + error +
                          "\nDie Datei bleibt, wie sie war.",
                      MB_ICONEXCLAMATION);
        return FALSE;
    }
    m_strPathName = strPathName;
    m_bModified = false;
    return TRUE;
}

BOOL CNetworkDlg::SaveModified()
{
    if (!m_bModified)
        return TRUE;
    const std::string name = m_strPathName.empty() ? std::string("Das Netz") : "Das Netz " + Quoted(m_strPathName);
    switch (AfxMessageBox(name + " wurde geändert. Änderungen speichern?", MB_YESNOCANCEL | MB_ICONQUESTION))
    {
    case IDYES:
        OnSave();
        return m_bModified ? FALSE : TRUE;
    case IDNO:
        return TRUE;
    default:
        return FALSE;
    }
}

NetworkOptions CNetworkDlg::ListOptions()
{
    NetworkOptions options;
    options.nMedium = std::max(0, m_comboMedium.GetCurSel());
    options.nMaterial = std::max(0, m_comboMaterial.GetCurSel());
    options.shape = m_comboShape.GetCurSel() == int(NetworkShape::Round) ? NetworkShape::Round : NetworkShape::Rect;
    const int nSeries = m_comboPipeSeries.GetCurSel();
    options.pipeSeries = kPipeSeriesChoices[nSeries >= 0 && std::size_t(nSeries) < kPipeSeriesChoices.size() ? std::size_t(nSeries) : 0];
    options.flowDirection = m_comboFlowDirection.GetCurSel() == int(AirFlow::Exhaust) ? AirFlow::Exhaust : AirFlow::Supply;
    options.bTwoPipe = m_chkTwoPipe.GetCheck() == BST_CHECKED;
    options.properties = m_comboProperties.GetCurSel() == int(PropertyModel::Fit) ? PropertyModel::Fit
                                                                                 : PropertyModel::Reference;
    return options;
}

NetworkOptionTexts CNetworkDlg::EditTexts()
{
    NetworkOptionTexts texts;
    for (const auto& [nId, member] : kOptionEdits)
    {
        std::string text = GetDlgItem(nId)->GetWindowText();
        if (!text.empty())
            texts.*member = std::move(text);
    }
    return texts;
}

// Options the texts do not give keep what the window shows, or with bAll take their defaults.
void CNetworkDlg::ShowOptions(const NetworkOptionTexts& texts, bool bAll)
{
    NetworkOptions options = bAll ? NetworkOptions{} : ListOptions();
    if (!bAll)
        ApplyOptionTexts(options, EditTexts());
    ApplyOptionTexts(options, texts);
    m_bShowing = true;
    if (bAll)
    {
        for (const auto& [nId, member] : kOptionEdits)
            SetText(nId, {});
    }
    m_comboMedium.SetCurSel(options.nMedium);
    m_comboMaterial.SetCurSel(options.nMaterial);
    m_comboShape.SetCurSel(int(options.shape));
    m_comboPipeSeries.SetCurSel(int(PipeSeriesIndex(options.pipeSeries)));
    m_comboFlowDirection.SetCurSel(int(options.flowDirection));
    m_chkTwoPipe.SetCheck(options.bTwoPipe ? BST_CHECKED : BST_UNCHECKED);
    m_comboProperties.SetCurSel(int(options.properties));
    for (const auto& [nId, member] : kOptionEdits)
        ShowOptionText(nId, texts.*member);
    if (GetDlgItem(IDC_NETWORK_TEMPERATURE)->GetWindowText().empty())
        SetText(IDC_NETWORK_TEMPERATURE, ExactFieldText(options.dTemperature));
    m_bShowing = false;
}

void CNetworkDlg::ShowOptionText(int nId, const std::optional<std::string>& text)
{
    if (text)
        GetDlgItem(nId)->SetWindowText(*text);
}

void CNetworkDlg::ShowTable()
{
    std::vector<std::string> captions;
    for (const std::string& column : m_network.Columns())
        captions.push_back(InputCaption(column));
    for (const SheetColumn& column : kNetworkResultColumns)
        captions.emplace_back(column.caption);
    if (m_bWaterFlowColumn)
        captions.emplace_back(kNetworkWaterFlowCaption);
    m_tableSections.SetColumns(captions);
    m_tableSections.SetRowCount(int(m_network.RowCount()));
    for (std::size_t i = 0; i < ResultCount(); ++i)
        m_tableSections.SetColumnReadOnly(ResultColumn(i));
    for (std::size_t nRow = 0; nRow < m_network.RowCount(); ++nRow)
        for (std::size_t nColumn = 0; nColumn < m_network.Columns().size(); ++nColumn)
            m_tableSections.SetItemText(int(nRow), int(nColumn), std::string(m_network.Cell(nRow, nColumn)));
}

void CNetworkDlg::Recalculate()
{
    NameRowsByNumber(m_network);
    NetworkFrontEndOptions frontEnd{ListOptions(), EditTexts(), m_fileStyle.separator};
    NetworkCalculation calculation = CalculateNetworkTable(std::move(m_network), frontEnd);
    m_network = std::move(calculation.table);
    m_options = calculation.options;
    m_result = std::move(calculation.result);
    if (const bool bWater = m_options.nMedium == MediumWater; bWater != m_bWaterFlowColumn)
    {
        m_bWaterFlowColumn = bWater;
        ShowTable();
    }
    ShowResults();
    ShowSummary();
    ShowBalancing();
    ShowErrors();
    const bool bFigures = HasFigures();
    m_picSchematic.SetSvg(bFigures ? NetworkSvg(m_network, m_result, m_options) : std::string(), kSectionAttribute);

    // The pipe series is a matter of water, the duct's shape and side and the flow's direction of air.
    const BOOL bWater = m_options.nMedium == MediumWater ? TRUE : FALSE;
    m_comboPipeSeries.EnableWindow(bWater);
    m_comboShape.EnableWindow(!bWater);
    m_comboFlowDirection.EnableWindow(!bWater);
    m_comboProperties.EnableWindow(bWater);
    GetDlgItem(IDC_NETWORK_SIDE2)->EnableWindow(!bWater);
    GetDlgItem(IDC_NETWORK_VALVE_PA)->EnableWindow(bWater);
    GetDlgItem(IDC_NETWORK_VALVE_KV)->EnableWindow(bWater);
}

void CNetworkDlg::ShowResults()
{
    const bool bFigures = HasFigures();
    const std::optional<std::size_t> fittingsColumn = ColumnIndex(m_network, kColumnFittings);
    for (std::size_t nRow = 0; nRow < m_network.RowCount(); ++nRow)
    {
        const int nTableRow = int(nRow);
        for (std::size_t nColumn = 0; nColumn < m_network.Columns().size(); ++nColumn)
            m_tableSections.SetItemToolTip(nTableRow, int(nColumn),
                                           nColumn == fittingsColumn ? std::string(kFittingsHelp) : std::string());
        std::map<std::string, std::string> texts;
        if (bFigures)
            texts = SectionOutputTexts(m_result, nRow);
        const std::string& warning = texts["warning"];
        for (std::size_t i = 0; i < kNetworkResultColumns.size(); ++i)
        {
            m_tableSections.SetItemText(nTableRow, ResultColumn(i), texts[std::string(kNetworkResultColumns[i].name)]);
            m_tableSections.SetItemToolTip(nTableRow, ResultColumn(i), warning);
        }
        if (m_bWaterFlowColumn)
        {
            const int nFlowColumn = ResultColumn(kNetworkResultColumns.size());
            m_tableSections.SetItemText(nTableRow, nFlowColumn, texts[std::string(kWaterFlowTextKey)]);
            m_tableSections.SetItemToolTip(nTableRow, nFlowColumn, warning);
        }
        m_tableSections.SetRowEmphasis(nTableRow, bFigures && m_result.sections[nRow].bCritical ? TRUE : FALSE);
    }
    for (const NetworkError& error : m_result.errors)
    {
        const std::optional<std::size_t> column = ColumnIndex(m_network, error.column);
        if (error.row && *error.row < m_network.RowCount())
            m_tableSections.SetItemToolTip(int(*error.row), column ? int(*column) : 0, error.message);
    }
}

void CNetworkDlg::ShowSummary()
{
    const bool bFigures = HasFigures();
    const std::vector<std::pair<std::string, std::string>> texts = SummaryTexts(m_result, m_options);
    for (int nLine = 0; nLine < kNetworkSummaryLines; ++nLine)
    {
        const std::string_view key = kSummaryKeys[std::size_t(nLine)];
        const auto found = std::find_if(texts.begin(), texts.end(), [&](const auto& text) { return text.first == key; });
        const std::string value = bFigures && found != texts.end() ? found->second : std::string(kNetworkPlaceholder);
        // Air keeps its fits: its window has no line on water's properties.
        const bool bShown = key != kSummaryKeys.back() || m_options.nMedium == MediumWater;
        SetText(IDC_NETWORK_SUMMARY + nLine, bShown ? SummaryCaption(key, m_options) + ": " + value : std::string());
    }
    const auto pump = std::find_if(texts.begin(), texts.end(), [](const auto& text) { return text.first == kPumpDutyKey; });
    std::string pumpLine;
    if (m_options.nMedium == MediumWater)
        pumpLine = SummaryCaption(kPumpDutyKey, m_options) + ": " +
                   (bFigures && pump != texts.end() ? pump->second : std::string(kNetworkPlaceholder));
    SetText(IDC_NETWORK_PUMP_DUTY, pumpLine);
}

// A water network's valves as the report lists them; an empty table otherwise.
void CNetworkDlg::ShowBalancing()
{
    const BalancingTable balancing = HasFigures() ? BalancingTableOf(m_network, m_result, m_options) : BalancingTable();
    std::vector<std::string> captions;
    for (const BalancingColumn& column : balancing.columns)
        captions.push_back(column.caption);
    m_tableBalancing.SetColumns(captions);
    m_tableBalancing.SetRowCount(int(balancing.rows.size()));
    for (std::size_t nColumn = 0; nColumn < captions.size(); ++nColumn)
        m_tableBalancing.SetColumnReadOnly(int(nColumn));
    for (std::size_t nRow = 0; nRow < balancing.rows.size(); ++nRow)
        for (std::size_t nColumn = 0; nColumn < captions.size(); ++nColumn)
            m_tableBalancing.SetItemText(int(nRow), int(nColumn), balancing.rows[nRow][nColumn]);
}

void CNetworkDlg::ShowErrors()
{
    const std::vector<std::string> lines = ErrorLines(m_result.errors);
    std::string text;
    if (!lines.empty())
        text = lines.front();
    if (m_result.errors.size() > 1)
        text += " (Fehler 1 von " + std::to_string(m_result.errors.size()) + ")";
    SetText(IDC_NETWORK_ERRORS, text);
}

void CNetworkDlg::SetText(int nId, const std::string& text)
{
    if (CWnd* pControl = GetDlgItem(nId))
        pControl->SetWindowText(text);
}

bool CNetworkDlg::HasFigures() const
{
    return m_result.errors.empty() && !m_result.sections.empty();
}

std::size_t CNetworkDlg::ResultCount() const
{
    return kNetworkResultColumns.size() + (m_bWaterFlowColumn ? 1 : 0);
}

int CNetworkDlg::ResultColumn(std::size_t nResult) const
{
    return int(m_network.Columns().size() + nResult);
}

// The rows of the selected cells, or the current cell's row.
std::optional<std::size_t> CNetworkDlg::SelectedRows(std::size_t& nCount) const
{
    CRect cells;
    if (m_tableSections.GetSelectedCells(cells) != FALSE)
    {
        nCount = std::size_t(cells.bottom - cells.top + 1);
        return std::size_t(cells.top);
    }
    const CPoint current = m_tableSections.GetCurrentCell();
    if (current.y < 0)
        return std::nullopt;
    nCount = 1;
    return std::size_t(current.y);
}

void CNetworkDlg::OnOptionChanged()
{
    if (m_bShowing)
        return;
    m_bModified = true;
    Recalculate();
}

void CNetworkDlg::OnCellChanged()
{
    const CPoint cell = m_tableSections.GetChangedCell();
    if (cell.y < 0 || std::size_t(cell.y) >= m_network.RowCount() || cell.x < 0 ||
        std::size_t(cell.x) >= m_network.Columns().size())
        return;
    m_network.SetCell(std::size_t(cell.y), std::size_t(cell.x), m_tableSections.GetItemText(cell.y, cell.x));
    m_bModified = true;
    Recalculate();
}

// A new row goes below the current one, so that one can be added after the last.
void CNetworkDlg::OnInsertRow()
{
    const CPoint current = m_tableSections.GetCurrentCell();
    const std::size_t nAt = current.y >= 0 ? std::size_t(current.y) + 1 : m_network.RowCount();
    InsertEmptyRow(m_network, nAt);
    m_bModified = true;
    ShowTable();
    Recalculate();
    m_tableSections.SetCurrentCell(int(nAt), 0);
}

void CNetworkDlg::OnDeleteRow()
{
    std::size_t nCount = 0;
    const std::optional<std::size_t> first = SelectedRows(nCount);
    if (!first || *first >= m_network.RowCount())
        return;
    DeleteRows(m_network, *first, nCount);
    m_bModified = true;
    ShowTable();
    Recalculate();
    if (!m_network.Empty())
        m_tableSections.SetCurrentCell(int(std::min(*first, m_network.RowCount() - 1)), 0);
}

void CNetworkDlg::OnCopyCells()
{
    CRect cells;
    if (m_tableSections.GetSelectedCells(cells) == FALSE)
        return;
    CellBlock block;
    for (int nRow = cells.top; nRow <= cells.bottom; ++nRow)
    {
        std::vector<std::string>& row = block.emplace_back();
        for (int nColumn = cells.left; nColumn <= cells.right; ++nColumn)
            row.push_back(m_tableSections.GetItemText(nRow, nColumn));
    }
    SetClipboardText(TabSeparatedText(block));
}

void CNetworkDlg::OnPasteCells()
{
    const CellBlock block = PastedCells(GetClipboardText());
    if (block.empty())
        return;
    const CPoint current = m_tableSections.GetCurrentCell();
    const std::size_t nRow = current.y >= 0 ? std::size_t(current.y) : 0;
    const std::size_t nColumn = current.x >= 0 ? std::size_t(current.x) : 0;
    if (nColumn >= m_network.Columns().size())
        return;
    PasteBlock(m_network, nRow, nColumn, block);
    m_bModified = true;
    ShowTable();
    Recalculate();
    m_tableSections.SetCurrentCell(int(nRow), int(nColumn));
}

void CNetworkDlg::OnSchematicClicked()
{
    const std::optional<std::size_t> idColumn = ColumnIndex(m_network, kIdColumn);
    if (!idColumn)
        return;
    const std::string key = m_picSchematic.GetClickedKey();
    for (std::size_t nRow = 0; nRow < m_network.RowCount(); ++nRow)
    {
        if (m_network.Cell(nRow, *idColumn) == key)
        {
            m_tableSections.SetCurrentCell(int(nRow), int(*idColumn));
            m_tableSections.SetFocus();
            return;
        }
    }
}

void CNetworkDlg::OnOpen()
{
    if (SaveModified() == FALSE)
        return;
    CFileDialog dialog(TRUE, std::string(kCsvExtension), m_strPathName, std::string(kNetworkFilter), this);
    if (dialog.DoModal() == IDOK)
        OpenNetwork(dialog.GetPathName());
}

void CNetworkDlg::OnSave()
{
    if (m_strPathName.empty())
        OnSaveAs();
    else
        SaveNetwork(m_strPathName);
}

void CNetworkDlg::OnSaveAs()
{
    CFileDialog dialog(FALSE, std::string(kCsvExtension), m_strPathName, std::string(kNetworkFilter), this);
    if (dialog.DoModal() == IDOK)
        SaveNetwork(dialog.GetPathName());
}

// Without figures the table's cells alone, as the window shows them.
void CNetworkDlg::OnCopyTable()
{
    if (!HasFigures())
    {
        SetClipboardText(NetworkInputCsv(m_network, kTab));
        return;
    }
    std::ostringstream out;
    WriteNetworkCsv(out, m_network, m_result, kCopiedTableStyle);
    SetClipboardText(out.str());
}

void CNetworkDlg::OnSaveSchematic()
{
    if (!HasFigures())
    {
        AfxMessageBox("Ein Netz mit Fehlern hat kein Schema.", MB_ICONEXCLAMATION);
        return;
    }
    CFileDialog dialog(FALSE, std::string(kSvgExtension), {}, std::string(kSchematicFilter), this);
    if (dialog.DoModal() != IDOK)
        return;
    const std::string error = WriteWholeFile(dialog.GetPathName(), NetworkSvg(m_network, m_result, m_options));
    if (!error.empty())
        AfxMessageBox("Das Schema konnte nicht in " + Quoted(dialog.GetPathName()) + " gespeichert werden: " + error,
                      MB_ICONEXCLAMATION);
}

void CNetworkDlg::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_NETWORK_INSERT_ROW, std::string(kMenuInsertRow));
    menu.AppendMenu(MF_STRING, ID_NETWORK_DELETE_ROW, std::string(kMenuDeleteRow));
    menu.AppendMenu(MF_STRING, ID_NETWORK_COPY_CELLS, std::string(kMenuCopyCells));
    menu.AppendMenu(MF_STRING, ID_NETWORK_PASTE_CELLS, std::string(kMenuPasteCells));
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}
