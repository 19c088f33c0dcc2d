#include "dialog/SizingDlg.h"

#include "dialog/DesignIds.h"
#include "dialog/NetworkIds.h"
#include "dialog/SizingResources.h"
#include "dialog/SizingTemplate.h"
#include "dialog/ControlIds.h"
#include "dialog/FieldControls.h"
#include "sizing/ExactFieldText.h"
#include "sizing/FieldRoles.h"
#include "sizing/Recalculation.h"
#include "sizing/StartState.h"
#include "physics/WallMaterials.h"
#include "platform/Clipboard.h"
#include "platform/DataExchange.h"
#include "platform/Menu.h"

#include <string>

namespace
{
constexpr ACCEL kDesignAccelerators[] = {
    {FVIRTKEY, VK_F2, ID_DESIGN_SHOW},
    {FVIRTKEY | FCONTROL | FSHIFT, 'C', ID_DESIGN_COPY},
    {FVIRTKEY, VK_F3, ID_NETWORK_SHOW},
};
constexpr std::string_view kMenuShowDesign = "Auslegung…\tF2";
constexpr std::string_view kMenuCopyDesign = "Zusammenfassung kopieren\tStrg+Umschalt+C";
constexpr std::string_view kMenuShowNetwork = "Netzberechnung…\tF3";
} // namespace

const std::array<EventEntry, 20> CSizingDlg::kEventEntries = {
    OnEvent(IDC_MODE_FLOW, BN_CLICKED, &CSizingDlg::OnModeFlow),
    OnEvent(IDC_MODE_VELOCITY, BN_CLICKED, &CSizingDlg::OnModeVelocity),
    OnEvent(IDC_MODE_DIMENSIONS, BN_CLICKED, &CSizingDlg::OnModeDimensions),
    OnEvent(IDC_ROUND, BN_CLICKED, &CSizingDlg::OnToggleRound),
    OnEvent(IDC_LITRES, BN_CLICKED, &CSizingDlg::OnToggleLitres),
    OnEvent(IDC_CALC, BN_CLICKED, &CSizingDlg::Recalculate),
    OnEvent(IDC_EXIT, BN_CLICKED, &CSizingDlg::OnOK),
    OnEvent(IDC_FLOW_M3H, EN_SETFOCUS, &CSizingDlg::OnFieldSetFocus<IDC_FLOW_M3H>),
    OnEvent(IDC_FLOW_LS, EN_SETFOCUS, &CSizingDlg::OnFieldSetFocus<IDC_FLOW_LS>),
    OnEvent(IDC_VELOCITY, EN_SETFOCUS, &CSizingDlg::OnFieldSetFocus<IDC_VELOCITY>),
    OnEvent(IDC_SIDE1, EN_SETFOCUS, &CSizingDlg::OnFieldSetFocus<IDC_SIDE1>),
    OnEvent(IDC_SIDE2, EN_SETFOCUS, &CSizingDlg::OnFieldSetFocus<IDC_SIDE2>),
    OnEvent(IDC_DIAMETER, EN_SETFOCUS, &CSizingDlg::OnFieldSetFocus<IDC_DIAMETER>),
    OnEvent(IDC_TEMPERATURE, EN_SETFOCUS, &CSizingDlg::OnFieldSetFocus<IDC_TEMPERATURE>),
    OnEvent(IDC_MATERIAL, CBN_SELCHANGE, &CSizingDlg::OnMaterialChanged),
    OnEvent(IDC_MEDIUM, CBN_SELCHANGE, &CSizingDlg::OnMediumChanged),
    OnEvent(ID_DESIGN_SHOW, CN_COMMAND, &CSizingDlg::OnShowDesign),
    OnEvent(ID_DESIGN_COPY, CN_COMMAND, &CSizingDlg::OnCopyDesign),
    OnEvent(ID_NETWORK_SHOW, CN_COMMAND, &CSizingDlg::OnShowNetwork),
};
const EventMap CSizingDlg::kEventMap{&CDialog::kEventMap, kEventEntries};

CSizingDlg::CSizingDlg(CWnd* pParent) : CDialog(kSizingTemplate, pParent)
{
}

CSizingDlg::~CSizingDlg()
{
    DeleteObject(m_hBanner);
}

void CSizingDlg::OpenNetworkOnStart(const std::string& strPathName)
{
    m_strStartNetwork = strPathName;
}

void CSizingDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BANNER, m_banner);
    DDX_Control(pDX, IDC_TEMPERATURE, m_editTemperature);
    DDX_Control(pDX, IDC_MATERIAL, m_comboMaterial);
    DDX_Control(pDX, IDC_MEDIUM, m_comboMedium);
    DDX_Control(pDX, IDC_CALC, m_btnCalc);
    DDX_Control(pDX, IDC_LBL_SIDE1, m_lblSide1);
    DDX_Control(pDX, IDC_LBL_SIDE2, m_lblSide2);
    DDX_Control(pDX, IDC_LBL_VELOCITY, m_lblVelocity);
    DDX_Control(pDX, IDC_LBL_DIAMETER, m_lblDiameter);
    DDX_Control(pDX, IDC_LBL_FLOW_M3H, m_lblFlowM3h);
    DDX_Control(pDX, IDC_LBL_FLOW_LS, m_lblFlowLs);
    DDX_Control(pDX, IDC_LITRES, m_chkLitres);
    DDX_Control(pDX, IDC_ROUND, m_chkRound);
    DDX_Control(pDX, IDC_SIDE2, m_editSide2);
    DDX_Control(pDX, IDC_FLOW_LS, m_editFlowLs);
    DDX_Control(pDX, IDC_FLOW_M3H, m_editFlowM3h);
    DDX_Control(pDX, IDC_SIDE1, m_editSide1);
    DDX_Control(pDX, IDC_VELOCITY, m_editVelocity);
    DDX_Control(pDX, IDC_DIAMETER, m_editDiameter);
    DDX_Radio(pDX, IDC_MODE_FLOW, m_nMode);
    DDX_Check(pDX, IDC_ROUND, m_bRound);
    DDX_Text(pDX, IDC_DIAMETER, m_strDiameter);
    DDV_MaxChars(pDX, m_strDiameter, kMaxCharsDiameter);
    DDX_Text(pDX, IDC_VELOCITY, m_strVelocity);
    DDV_MaxChars(pDX, m_strVelocity, kMaxCharsVelocity);
    DDX_Text(pDX, IDC_SIDE1, m_strSide1);
    DDV_MaxChars(pDX, m_strSide1, kMaxCharsSide1);
    DDX_Text(pDX, IDC_FLOW_M3H, m_strFlowM3h);
    DDV_MaxChars(pDX, m_strFlowM3h, kMaxCharsFlowM3h);
    DDX_Text(pDX, IDC_FLOW_LS, m_strFlowLs);
    DDV_MaxChars(pDX, m_strFlowLs, kMaxCharsFlowLs);
    DDX_Text(pDX, IDC_SIDE2, m_strSide2);
    DDV_MaxChars(pDX, m_strSide2, kMaxCharsSide2);
    DDX_Check(pDX, IDC_LITRES, m_bLitres);
    DDX_Text(pDX, IDC_TEMPERATURE, m_strTemperature);
    DDX_Text(pDX, IDC_DUCT_SIZE, m_strDuctSize);
    DDX_Text(pDX, IDC_DUCT_GRADIENT, m_strDuctGradient);
    DDX_Text(pDX, IDC_PIPE_SIZE, m_strPipeSize);
    DDX_Text(pDX, IDC_PIPE_GRADIENT, m_strPipeGradient);
    DDX_Text(pDX, IDC_SIDE_RATIO, m_strSideRatio);
}

BOOL CSizingDlg::OnInitDialog()
{
    // The order matters. The first calculation reads its inputs from the edits, so the start
    // values must reach them before it, and it returns the focus to m_pLastField, which must
    // be set by then. The lists are filled after it: it sees both empty, and selecting their
    // first entries reports no change, so nothing calculates twice. The roughness comes last,
    // read back from the material list.
    CDialog::OnInitDialog();

    m_nBanner = kStartBanner;
    // A dialog object that is shown again still holds the picture of its last run.
    DeleteObject(m_hBanner);
    m_hBanner = LoadBitmap(BannerName(m_nBanner));
    m_banner.SetBitmap(m_hBanner);
    const HCURSOR hLinkCursor = LoadCursor(IDC_LINK_CURSOR);
    m_banner.SetLinkTarget(true, std::string(kMakerWebAddress)).SetHoverCursor(hLinkCursor);

    // The command line starts from the same record.
    const CSizingRecord start = StartRecord();
    m_dTemperature = start.m_dTemperature;
    m_nMode = start.m_nMode;
    m_bRound = start.m_bRound;
    m_bLitres = start.m_bLitres;
    m_nMedium = start.m_nMedium;
    m_strTemperature = start.m_strTemperature;
    UpdateData(FALSE);
    m_dVelocity = start.m_dVelocity;
    m_strVelocity = start.m_strVelocity;
    UpdateData(FALSE);

    m_pLastField = GetDlgItem(kStartFocusField);
    UpdateFieldRoles();
    Recalculate();

    // Selecting an entry here reports no change, so nothing calculates again.
    for (const std::string_view medium : kMediumTexts)
        m_comboMedium.AddString(std::string(medium));
    m_comboMedium.SetCurSel(kStartMedium);
    for (const std::string_view material : kWallMaterialTexts)
        m_comboMaterial.AddString(std::string(material));
    m_comboMaterial.SetCurSel(kStartMaterial);
    m_dRoughness = WallRoughness(m_comboMaterial.GetCurSel());
    SetAccelerators(kDesignAccelerators);
    if (!m_strStartNetwork.empty())
    {
        OnShowNetwork();
        m_dlgNetwork.OpenNetwork(m_strStartNetwork);
    }
    return TRUE;
}

void CSizingDlg::OnOK()
{
    if (m_dlgNetwork.SaveModified() != FALSE)
        CDialog::OnOK();
}

void CSizingDlg::OnCancel()
{
    if (m_dlgNetwork.SaveModified() != FALSE)
        CDialog::OnCancel();
}

void CSizingDlg::UpdateFieldRoles()
{
    const std::optional<FieldRoles> roles = FieldRolesFor(m_nMode, m_bRound, m_bLitres);
    if (!roles)
        return;
    // In the order of kRoleEditIds and kCaptionIds.
    const std::array<CEdit*, 6> edits = {&m_editFlowM3h, &m_editFlowLs, &m_editVelocity,
                                         &m_editSide1,   &m_editSide2,  &m_editDiameter};
    const std::array<CLinkLabel*, 6> captions = {&m_lblFlowM3h, &m_lblFlowLs, &m_lblVelocity,
                                                 &m_lblSide1,   &m_lblSide2,  &m_lblDiameter};
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->SetReadOnly(roles->readOnly[i] ? TRUE : FALSE);
    m_chkRound.EnableWindow(roles->roundEnabled ? TRUE : FALSE);
    m_chkLitres.EnableWindow(roles->litresEnabled ? TRUE : FALSE);
    m_btnCalc.SetWindowText(std::string(roles->buttonText));
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i]->SetUnderlined(roles->underlined[i]);
}

void CSizingDlg::Recalculate()
{
    const std::string temperature = GetDlgItem(IDC_TEMPERATURE)->GetWindowText();
    const std::string flowM3h = GetDlgItem(IDC_FLOW_M3H)->GetWindowText();
    const std::string flowLs = GetDlgItem(IDC_FLOW_LS)->GetWindowText();
    const std::string velocity = GetDlgItem(IDC_VELOCITY)->GetWindowText();
    const std::string side1 = GetDlgItem(IDC_SIDE1)->GetWindowText();
    const std::string side2 = GetDlgItem(IDC_SIDE2)->GetWindowText();
    const std::string diameter = GetDlgItem(IDC_DIAMETER)->GetWindowText();
    m_figures = RecalculateRecord(*this, {temperature, flowM3h, flowLs, velocity, side1, side2, diameter});

    const HBITMAP hBanner = LoadBitmap(BannerName(m_nBanner));
    m_banner.SetBitmap(hBanner);
    DeleteObject(m_hBanner);
    m_hBanner = hBanner;
    m_nBanner = m_nBanner % kBannerCount + 1;

    UpdateData(FALSE);

    m_pLastField->SetFocus();
    m_pLastField->SendMessage(EM_SETSEL, 0, -1);
    m_pLastField->SendMessage(EM_SCROLLCARET);

    if (m_dlgDesign.GetSafeHwnd() != nullptr)
        FollowInDesign();
}

void CSizingDlg::OnModeFlow()
{
    m_nMode = ModeFlow;
    UpdateFieldRoles();
}

void CSizingDlg::OnModeVelocity()
{
    m_nMode = ModeVelocity;
    UpdateFieldRoles();
}

void CSizingDlg::OnModeDimensions()
{
    m_nMode = ModeDimensions;
    UpdateFieldRoles();
}

void CSizingDlg::OnToggleRound()
{
    m_bRound = m_bRound == 1 ? 0 : 1;
    UpdateFieldRoles();
}

void CSizingDlg::OnToggleLitres()
{
    m_bLitres = m_bLitres == 1 ? 0 : 1;
    UpdateFieldRoles();
}

template <int nId>
void CSizingDlg::OnFieldSetFocus()
{
    m_pLastField = GetDlgItem(nId);
}

void CSizingDlg::OnMaterialChanged()
{
    m_dRoughness = WallRoughness(m_comboMaterial.GetCurSel());
    m_pLastField = &m_comboMaterial;
    Recalculate();
}

void CSizingDlg::OnMediumChanged()
{
    m_nMedium = m_comboMedium.GetCurSel();
    m_pLastField = &m_comboMedium;
    Recalculate();
}

void CSizingDlg::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_DESIGN_SHOW, std::string(kMenuShowDesign));
    menu.AppendMenu(MF_STRING, ID_DESIGN_COPY, std::string(kMenuCopyDesign));
    menu.AppendMenu(MF_STRING, ID_NETWORK_SHOW, std::string(kMenuShowNetwork));
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

// The calculation first, so that a new window starts its focus on an input the medium enables.
void CSizingDlg::OnShowDesign()
{
    FollowInDesign();
    if (m_dlgDesign.GetSafeHwnd() == nullptr)
        m_dlgDesign.Create(this);
    m_dlgDesign.ShowWindow(SW_SHOW);
}

void CSizingDlg::OnShowNetwork()
{
    if (m_dlgNetwork.GetSafeHwnd() == nullptr)
        m_dlgNetwork.Create(this);
    m_dlgNetwork.ShowWindow(SW_SHOW);
}

void CSizingDlg::OnCopyDesign()
{
    FollowInDesign();
    SetClipboardText(m_dlgDesign.Summary());
}

// The lists are filled after the start-up calculation, so their texts are taken each time;
// without its window the companion learns the calculation only when it is asked for.
void CSizingDlg::FollowInDesign()
{
    m_dlgDesign.Follow(*this, m_figures, {m_comboMedium.GetWindowText(), m_comboMaterial.GetWindowText()});
}

// The flow goes into the l/s field, whose two decimals keep it at the next calculation where the
// m³/h field's none would round it away; the flow is then entered in l/s, as a click on its box does.
void CSizingDlg::TakeFlow(double dFlowLs)
{
    if (m_bLitres == 0)
        OnToggleLitres();
    m_editFlowLs.SetWindowText(ExactFieldText(dFlowLs));
    Recalculate();
}
