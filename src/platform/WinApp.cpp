#include "platform/WinApp.h"

#include "platform/native/GermanQtTexts.h"
#include "platform/native/ProgramIcon.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include <algorithm>

namespace
{
// The help text of the program, in its resources.
constexpr const char* kHelpResource = ":/help/index.txt";

CWinApp* g_pApp = nullptr;

std::string ExecutableTitle()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

QMessageBox::Icon IconOf(UINT nType)
{
    constexpr UINT kIconMask = 0xF0;
    switch (nType & kIconMask)
    {
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}
constexpr UINT kButtonsMask = 0x0F;
} // namespace

CWinApp::CWinApp(const char* pszAppName) : m_strAppName(pszAppName != nullptr ? pszAppName : "")
{
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    return QApplication::exec();
}

int CWinApp::ExitInstance()
{
    return 0;
}

std::string CWinApp::GetAppTitle() const
{
    return m_strAppName.empty() ? ExecutableTitle() : m_strAppName;
}

BOOL CWinApp::Enable3dControlsStatic()
{
    // Qt's controls are drawn in the look of the desktop already.
    return TRUE;
}

void CWinApp::OnHelp()
{
    QFile help(kHelpResource);
    if (!help.open(QIODevice::ReadOnly))
        return;
    AfxMessageBox(help.readAll().trimmed().toStdString(), MB_ICONINFORMATION);
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

int AfxWinMain(int argc, char* argv[])
{
    // The arguments are the program's own, so Qt sees none.
    int nArgs = argc > 0 ? 1 : 0;
    QApplication application(nArgs, argv);
    LoadGermanQtTexts(application);
    QApplication::setWindowIcon(ProgramIcon());

    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return -1;
    pApp->m_arguments.assign(argv + std::min(argc, 1), argv + std::max(argc, 0));
    if (pApp->InitApplication() == FALSE)
        return -1;
    QGuiApplication::setDesktopFileName(QString::fromStdString(pApp->GetAppTitle()));
    if (pApp->InitInstance() == FALSE)
        return pApp->ExitInstance();
    return pApp->Run();
}

int AfxMessageBox(const std::string& text, UINT nType)
{
    const std::string title = AfxGetApp() != nullptr ? AfxGetApp()->GetAppTitle() : ExecutableTitle();
    // A box belongs to the window that asks; a modeless one is active beside a modal one.
    QWidget* pOwner = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : QApplication::activeModalWidget();
    const bool bYesNoCancel = (nType & kButtonsMask) == MB_YESNOCANCEL;
    const QMessageBox::StandardButtons buttons =
        bYesNoCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::Ok;
    QMessageBox box(IconOf(nType), QString::fromStdString(title), QString::fromStdString(text), buttons, pOwner);
    if (bYesNoCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    const int nButton = box.exec();
    // The window the box belonged to is active again, also where no window manager does it.
    if (pOwner != nullptr)
        pOwner->activateWindow();
    switch (nButton)
    {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

bool ShellOpen(const std::string& target)
{
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(target)));
}
