#include "dialog/DesignDlg.h"

#include "dialog/DesignIds.h"
#include "dialog/DesignTemplate.h"
#include "dialog/companion/DesignLabels.h"
#include "dialog/companion/DesignSummary.h"
#include "physics/PressureGradient.h"
#include "platform/Clipboard.h"
#include "platform/DataExchange.h"

#include <span>

namespace
{
// The dialog's shortcut for the summary works here too, as the "Kopieren" button.
constexpr ACCEL kCopyAccelerator[] = {
    {FVIRTKEY | FCONTROL | FSHIFT, 'C', IDC_DESIGN_COPY},
};

BOOL AsBool(bool b)
{
    return b ? TRUE : FALSE;
}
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

CDesignDlg::CDesignDlg(CDesignOwner& owner) : CDialog(DesignTemplate()), m_owner(owner)
{
}

void CDesignDlg::Follow(const CSizingRecord& record, const RecalculationFigures& figures, const ListTexts& lists)
{
    m_view.record = record;
    m_view.figures = figures;
    m_view.lists = lists;
    if (GetSafeHwnd() != nullptr)
        ShowTexts();
}

std::string CDesignDlg::Summary() const
{
    return DesignSummary(m_view);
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

void CDesignDlg::ReadInputs()
{
    for (std::size_t i = 0; i < kDesignInputCount; ++i)
        m_view.inputs[i] = GetDlgItem(kDesignInputIds[i])->GetWindowText();
}

void CDesignDlg::ShowTexts()
{
    ReadInputs();
    const DesignForm form = m_view.Form();
    const DesignResult design = m_view.Design(form);
    for (std::size_t piece = 0; piece < kDesignPieceCount; ++piece)
        ShowPiece(form, design, static_cast<DesignPiece>(piece));
    for (std::size_t i = 0; i < kDesignInputCount; ++i)
        SetText(IDC_DESIGN_MESSAGE + static_cast<int>(i), form.messages[i]);
    ShowHeat(design);

    // Air has one pipe series; the heat output is a matter of water.
    const bool bWater = m_view.record.m_nMedium == MediumWater;
    m_comboSeries.SetCurSel(static_cast<int>(PipeSeriesIndex(m_view.PipeSeries())));
    m_comboSeries.EnableWindow(AsBool(bWater));
    GetDlgItem(IDC_DESIGN_HEAT_OUTPUT)->EnableWindow(AsBool(bWater));
    GetDlgItem(IDC_DESIGN_TEMPERATURE_DIFFERENCE)->EnableWindow(AsBool(bWater));
}

// Every line shows its text, or "–" where there is none; water's texts leave out the duct's lines.
void CDesignDlg::ShowPiece(const DesignForm& form, const DesignResult& design, DesignPiece piece)
{
    const std::vector<std::string> texts = SectionTexts(form, design, piece);
    const std::span<const DesignLineSpec> lines = LinesOf(piece);
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const int nShow = ShowsLine(design.nMedium, lines[i]) ? SW_SHOWNA : SW_HIDE;
        GetDlgItem(DesignLineId(IDC_DESIGN_CAPTION, piece, i))->ShowWindow(nShow);
        GetDlgItem(DesignLineId(IDC_DESIGN_TEXT, piece, i))->ShowWindow(nShow);
        const bool bText = i < texts.size() && !texts[i].empty();
        SetText(DesignLineId(IDC_DESIGN_TEXT, piece, i), bText ? texts[i] : std::string(kNoFigure));
    }
}

void CDesignDlg::ShowHeat(const DesignResult& design)
{
    const CSizingRecord& r = m_view.record;
    SetText(IDC_DESIGN_HEAT_NOTE, std::string(HeatTransferNote(r.m_nMedium, r.m_nMode)));
    m_dFlowToTake.reset();
    if (design.heat && TakesHeatFlow(r.m_nMedium, r.m_nMode))
        m_dFlowToTake = design.heat->dFlowLs;
    m_btnTakeFlow.EnableWindow(AsBool(m_dFlowToTake.has_value()));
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
    if (m_view.record.m_nMedium == MediumWater && nSelection >= 0 &&
        static_cast<std::size_t>(nSelection) < kPipeSeriesChoices.size())
        m_view.waterPipeSeries = kPipeSeriesChoices[static_cast<std::size_t>(nSelection)];
    ShowTexts();
}

void CDesignDlg::OnTakeFlow()
{
    if (m_dFlowToTake)
        m_owner.TakeFlow(*m_dFlowToTake);
}

void CDesignDlg::OnCopy()
{
    SetClipboardText(Summary());
}
