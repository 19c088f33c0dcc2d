#include "dialog/DesignDlg.h"

#include "dialog/DesignIds.h"
#include "dialog/DesignTemplate.h"
#include "dialog/companion/DesignLabels.h"
#include "physics/PressureGradient.h"
#include "platform/Clipboard.h"
#include "platform/DataExchange.h"

#include <utility>

namespace
{
// The dialog's shortcut for the summary works here too, as the "Kopieren" button.
constexpr ACCEL kCopyAccelerator[] = {
    {FVIRTKEY | FCONTROL | FSHIFT, 'C', IDC_DESIGN_COPY},
};

// Where each figure of a cross-section goes, by its row.
constexpr std::pair<DesignRow, std::string ShapeTexts::*> kShapeRows[] = {
    {RowSize, &ShapeTexts::size},
    {RowHydraulicDiameter, &ShapeTexts::hydraulicDiameter},
    {RowReynolds, &ShapeTexts::reynolds},
    {RowFrictionFactor, &ShapeTexts::frictionFactor},
    {RowRegime, &ShapeTexts::regime},
    {RowDynamicPressure, &ShapeTexts::dynamicPressure},
    {RowGradient, &ShapeTexts::gradient},
    {RowDensity, &ShapeTexts::density},
    {RowViscosity, &ShapeTexts::viscosity},
    {RowRoughness, &ShapeTexts::roughness},
    {RowSeries, &ShapeTexts::series},
    {RowStandardSize, &ShapeTexts::standardSize},
    {RowStandardVelocity, &ShapeTexts::standardVelocity},
    {RowStandardGradient, &ShapeTexts::standardGradient},
    {RowRunFriction, &ShapeTexts::runFriction},
    {RowRunFittings, &ShapeTexts::runFittings},
    {RowRunTotal, &ShapeTexts::runTotal},
    {RowTargetSize, &ShapeTexts::targetSize},
    {RowTargetStandard, &ShapeTexts::targetStandard},
};
} // namespace

const std::array<EventEntry, 8> CDesignDlg::kEventEntries = {
    OnEvent(IDC_DESIGN_LENGTH, EN_CHANGE, &CDesignDlg::OnInputChanged),
    OnEvent(IDC_DESIGN_ZETA, EN_CHANGE, &CDesignDlg::OnInputChanged),
    OnEvent(IDC_DESIGN_TARGET, EN_CHANGE, &CDesignDlg::OnInputChanged),
    OnEvent(IDC_DESIGN_HEAT_OUTPUT, EN_CHANGE, &CDesignDlg::OnInputChanged),
    OnEvent(IDC_DESIGN_TEMPERATURE_DIFFERENCE, EN_CHANGE, &CDesignDlg::OnInputChanged),
    OnEvent(IDC_DESIGN_PIPE_SERIES, CBN_SELCHANGE, &CDesignDlg::OnSeriesChanged),
    OnEvent(IDC_DESIGN_TAKE_FLOW, BN_CLICKED, &CDesignDlg::OnTakeFlow),
    OnEvent(IDC_DESIGN_COPY, BN_CLICKED, &CDesignDlg::OnCopy),
};
const EventMap CDesignDlg::kEventMap{&CDialog::kEventMap, kEventEntries};

CDesignDlg::CDesignDlg(CDesignOwner& owner) : CDialog(kDesignTemplate), m_owner(owner)
{
}

void CDesignDlg::Follow(const CSizingRecord& record, const ListTexts& lists)
{
    m_record = record;
    m_lists = lists;
    if (GetSafeHwnd() != nullptr)
        ShowTexts();
}

std::string CDesignDlg::Summary() const
{
    const DesignInputs inputs = ReadInputs();
    return DesignSummary(m_record, m_lists, inputs, DesignTextsFor(m_record, inputs));
}

void CDesignDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DESIGN_PIPE_SERIES, m_comboSeries);
    DDX_Control(pDX, IDC_DESIGN_TAKE_FLOW, m_btnTakeFlow);
}

BOOL CDesignDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const std::string_view series : kPipeSeriesTexts)
        m_comboSeries.AddString(std::string(series));
    ShowTexts();
    SetAccelerators(kCopyAccelerator);
    return TRUE;
}

void CDesignDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}

// Before the window exists every input is empty.
DesignInputs CDesignDlg::ReadInputs() const
{
    const auto text = [this](int nId) {
        const CWnd* pEdit = GetDlgItem(nId);
        return pEdit != nullptr ? pEdit->GetWindowText() : std::string();
    };
    const std::string length = text(IDC_DESIGN_LENGTH);
    const std::string zeta = text(IDC_DESIGN_ZETA);
    const std::string target = text(IDC_DESIGN_TARGET);
    const std::string heatOutput = text(IDC_DESIGN_HEAT_OUTPUT);
    const std::string temperatureDifference = text(IDC_DESIGN_TEMPERATURE_DIFFERENCE);
    return ReadDesignInputs({length, zeta, target, heatOutput, temperatureDifference}, m_waterPipeSeries);
}

void CDesignDlg::ShowTexts()
{
    m_texts = DesignTextsFor(m_record, ReadInputs());
    ShowShape(IDC_DESIGN_DUCT, m_texts.duct);
    ShowShape(IDC_DESIGN_PIPE, m_texts.pipe);
    SetText(IDC_DESIGN_TARGET_NOTE, m_texts.targetNote);
    SetText(IDC_DESIGN_HEAT_FLOW, m_texts.heatFlow);
    SetText(IDC_DESIGN_HEAT_NOTE, m_texts.heatNote);

    // Air has one pipe series; the heat output is a matter of water.
    const BOOL bWater = m_record.m_nMedium == MediumWater ? TRUE : FALSE;
    m_comboSeries.SetCurSel(PipeSeriesIndex(m_texts.pipeSeries));
    m_comboSeries.EnableWindow(bWater);
    GetDlgItem(IDC_DESIGN_HEAT_OUTPUT)->EnableWindow(bWater);
    GetDlgItem(IDC_DESIGN_TEMPERATURE_DIFFERENCE)->EnableWindow(bWater);
    m_btnTakeFlow.EnableWindow(m_texts.flowToTake ? TRUE : FALSE);
}

void CDesignDlg::ShowShape(int nColumn, const ShapeTexts& texts)
{
    for (const auto& [row, member] : kShapeRows)
        SetText(nColumn + row, texts.*member);
}

void CDesignDlg::SetText(int nId, const std::string& text)
{
    if (CWnd* pControl = GetDlgItem(nId))
        pControl->SetWindowText(text);
}

void CDesignDlg::OnInputChanged()
{
    ShowTexts();
}

void CDesignDlg::OnSeriesChanged()
{
    const int nSelection = m_comboSeries.GetCurSel();
    if (m_record.m_nMedium == MediumWater && nSelection >= 0 && std::size_t(nSelection) < kPipeSeriesChoices.size())
        m_waterPipeSeries = kPipeSeriesChoices[std::size_t(nSelection)];
    ShowTexts();
}

void CDesignDlg::OnTakeFlow()
{
    if (m_texts.flowToTake)
        m_owner.TakeFlow(*m_texts.flowToTake);
}

void CDesignDlg::OnCopy()
{
    SetClipboardText(Summary());
}
