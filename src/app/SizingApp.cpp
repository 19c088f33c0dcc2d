#include "app/SizingApp.h"

#include "dialog/SizingDlg.h"

const std::array<EventEntry, 1> CSizingApp::kEventEntries = {
    OnEvent(ID_HELP, CN_COMMAND, &CSizingApp::OnHelp),
};
const EventMap CSizingApp::kEventMap{&CWinApp::kEventMap, kEventEntries};

// The one application object.
CSizingApp theApp;

BOOL CSizingApp::InitInstance()
{
    Enable3dControlsStatic();
    CSizingDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    return FALSE;
}
