#include "platform/WinApp.h"

#include "platform/native/GermanQtTexts.h"
#include "platform/native/ProgramIcon.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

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
    default:
        return QMessageBox::NoIcon;
    }
}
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
    // The program reads no command line, so Qt sees none either.
    int nArgs = argc > 0 ? 1 : 0;
    QApplication application(nArgs, argv);
    LoadGermanQtTexts(application);
    QApplication::setWindowIcon(ProgramIcon());

    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || pApp->InitApplication() == FALSE)
        return -1;
    QGuiApplication::setDesktopFileName(QString::fromStdString(pApp->GetAppTitle()));
    if (pApp->InitInstance() == FALSE)
        return pApp->ExitInstance();
    return pApp->Run();
}

int AfxMessageBox(const std::string& text, UINT nType)
{
    const std::string title = AfxGetApp() != nullptr ? AfxGetApp()->GetAppTitle() : ExecutableTitle();
    QWidget* pOwner = QApplication::activeModalWidget();
    QMessageBox box(IconOf(nType), QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok, pOwner);
    box.exec();
    // The window the box belonged to is active again, also where no window manager does it.
    if (pOwner != nullptr)
        pOwner->activateWindow();
    return IDOK;
}

bool ShellOpen(const std::string& target)
{
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(target)));
}
