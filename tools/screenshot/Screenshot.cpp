// Opens the sizing dialog offscreen, works the duct example with real key and mouse events,
// and saves the dialog as a PNG:
//   talvoro-screenshot OUTPUT.png [DESIGN.png] [--network FILE NETWORK.png [SIDE2 MAX-VELOCITY]]...
// With a second file it then works the design example, opens the companion window with F2,
// enters a run and a target gradient, and saves the companion too. Each --network opens the
// network window with F3, reads the file into it, types the duct's side and the velocity
// limit where given, clicks the last section in the schematic, shows the figures' columns
// and saves the window.
#include "dialog/DesignIds.h"
#include "dialog/NetworkDlg.h"
#include "dialog/NetworkIds.h"
#include "dialog/companion/NetworkLabels.h"
#include "dialog/SizingDlg.h"
#include "dialog/companion/DesignLabels.h"
#include "dialog/ControlIds.h"
#include "platform/native/NativeWindow.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Leads from a dialog control's id to the Qt widget behind it, which QTest needs as its target.
// The id must belong to a control of dlg, because the result of GetDlgItem is used directly.
QWidget* Control(CWnd& dlg, int nId)
{
    return WidgetOf(dlg.GetDlgItem(nId)->GetSafeHwnd());
}

// The click moves the focus into the field and Ctrl+A selects its old content, so the typed text
// replaces it instead of being added to it.
void TypeInto(CWnd& dlg, int nId, const char* text)
{
    QWidget* pEdit = Control(dlg, nId);
    QTest::mouseClick(pEdit, Qt::LeftButton);
    QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pEdit, text);
}

// 2000 m³/h of air at 4 m/s beside a 300 mm side; a 30 m run with Σζ = 2.5 and a target of 1 Pa/m.
bool SaveDesign(CWnd& dlg, const char* pszFile)
{
    // The duct example left the dialog in flow mode, so the mode is switched before the flow is
    // typed.
    QTest::mouseClick(Control(dlg, IDC_MODE_DIMENSIONS), Qt::LeftButton);
    TypeInto(dlg, IDC_FLOW_M3H, "2000");
    TypeInto(dlg, IDC_VELOCITY, "4");
    TypeInto(dlg, IDC_SIDE2, "300");
    // Return goes to the field typed last and has to come before F2, so that the companion opens
    // on these inputs.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QWidget* pDesign = nullptr;
    for (QWidget* pWindow : QApplication::topLevelWidgets())
    {
        if (pWindow->isVisible() && pWindow->windowTitle() == QString::fromUtf8(kDesignCaption))
            pDesign = pWindow;
    }
    // Later key events rely on focus, which needs an active window. A companion that never appears
    // or never becomes active counts as not saved.
    if (pDesign == nullptr || !QTest::qWaitForWindowActive(pDesign))
        return false;
    // The cast by reference throws std::bad_cast if the window found is not a NativeWindow.
    CWnd& design = dynamic_cast<NativeWindow&>(*pDesign).WindowObject();
    TypeInto(design, IDC_DESIGN_LENGTH, "30");
    TypeInto(design, IDC_DESIGN_ZETA, "2,5");
    TypeInto(design, IDC_DESIGN_TARGET, "1");
    return pDesign->grab().save(QString::fromLocal8Bit(pszFile), "PNG");
}

// One --network group of the command line. The pointers refer to argv and own nothing; the last
// two are either both set or both null.
struct NetworkShot
{
    const char* pszFile;
    const char* pszOutput;
    const char* pszSide2 = nullptr;
    const char* pszMaxVelocity = nullptr;
};

// Finds the window by its caption among the visible top-level windows and returns the first match,
// or null if there is none.
QWidget* ShownNetworkWindow()
{
    for (QWidget* pWindow : QApplication::topLevelWidgets())
    {
        if (pWindow->isVisible() && pWindow->windowTitle() == QString::fromUtf8(kNetworkCaption))
            return pWindow;
    }
    return nullptr;
}

bool SaveNetwork(QWidget& dialog, const NetworkShot& shot)
{
    // The design companion or an earlier network window may have been active last. F3 goes to the
    // focus widget, so the sizing dialog must be in front again first.
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog))
        return false;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QWidget* pNetwork = ShownNetworkWindow();
    if (pNetwork == nullptr || !QTest::qWaitForWindowActive(pNetwork))
        return false;
    // The first cast reaches the window object behind the Qt widget, the second its concrete
    // class, which OpenNetwork is called on.
    auto& network = dynamic_cast<CNetworkDlg&>(dynamic_cast<NativeWindow&>(*pNetwork).WindowObject());
    if (network.OpenNetwork(shot.pszFile) == FALSE)
        return false;
    if (shot.pszSide2 != nullptr)
        TypeInto(network, IDC_NETWORK_SIDE2, shot.pszSide2);
    if (shot.pszMaxVelocity != nullptr)
        TypeInto(network, IDC_NETWORK_MAX_VELOCITY, shot.pszMaxVelocity);
    auto* pSchematic = dynamic_cast<CSvgPicture*>(network.GetDlgItem(IDC_NETWORK_SCHEMATIC));
    if (pSchematic == nullptr)
        return false;
    const std::vector<std::string> sections = pSchematic->GetItemKeys();
    CRect rect;
    // Clicks the middle of the section's rectangle: with left 100 and right 140, x is 120. If
    // there are no sections or no rectangle, the click is left out and the picture is still saved.
    if (!sections.empty() && pSchematic->GetItemRect(sections.back(), rect) != FALSE)
        QTest::mouseClick(Control(network, IDC_NETWORK_SCHEMATIC), Qt::LeftButton, {},
                          QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
    // The figures stand right of the inputs.
    if (auto* pTable = qobject_cast<QAbstractScrollArea*>(Control(network, IDC_NETWORK_TABLE)))
        pTable->horizontalScrollBar()->setValue(pTable->horizontalScrollBar()->maximum());
    const bool bSaved = pNetwork->grab().save(QString::fromLocal8Bit(shot.pszOutput), "PNG");
    // Escape follows the grab, so the picture shows the window still open. The next shot looks its
    // window up by caption, and one still visible could be mistaken for the new one.
    QTest::keyClick(pNetwork, Qt::Key_Escape);
    return bSaved;
}
} // namespace

int main(int argc, char* argv[])
{
    int nArg = 1;
    const char* pszOutput = nArg < argc ? argv[nArg++] : nullptr;
    // The second argument is the design picture unless it is already the first --network.
    const char* pszDesign = nArg < argc && std::strcmp(argv[nArg], "--network") != 0 ? argv[nArg++] : nullptr;
    std::vector<NetworkShot> networks;
    bool bUsage = pszOutput == nullptr;
    while (nArg < argc && !bUsage)
    {
        // Both file names must follow the option. With --network at index 2, argc must be at least
        // 5.
        bUsage = std::strcmp(argv[nArg], "--network") != 0 || nArg + 2 >= argc;
        if (bUsage)
            break;
        NetworkShot shot{argv[nArg + 1], argv[nArg + 2]};
        nArg += 3;
        // The side and the velocity limit are taken only as a pair. A single leftover argument
        // stays in place and ends the next round as a usage error.
        if (nArg + 1 < argc && std::strcmp(argv[nArg], "--network") != 0)
        {
            shot.pszSide2 = argv[nArg];
            shot.pszMaxVelocity = argv[nArg + 1];
            nArg += 2;
        }
        networks.push_back(shot);
    }
    if (bUsage)
    {
        std::fprintf(stderr, "usage: %s OUTPUT.png [DESIGN.png] [--network FILE NETWORK.png [SIDE2 MAX-VELOCITY]]...\n",
                     argv[0]);
        return 2;
    }
    // Has to happen before QApplication is constructed, which is when Qt picks its platform
    // plugin. A value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program name, so it does not interpret this tool's own arguments.
    // QApplication keeps a reference to the count, so the variable must live as long as it does.
    int nArgs = 1;
    QApplication application(nArgs, argv);

    CSizingDlg dlg;
    bool bSaved = false;
    bool bDesignSaved = false;
    std::vector<const char*> unsaved;
    // The zero timer fires once DoModal runs its event loop, so the steps work on the open dialog.
    // The captured locals stay valid because main waits in DoModal meanwhile.
    QTimer::singleShot(0, [&] {
        auto* pWindow = qobject_cast<QDialog*>(WidgetOf(dlg.GetSafeHwnd()));
        pWindow->activateWindow();
        if (!QTest::qWaitForWindowActive(pWindow))
        {
            // Without this DoModal would not return. bSaved is still false, so the exit code
            // becomes 1.
            dlg.EndDialog(IDCANCEL);
            return;
        }
        QTest::mouseClick(Control(dlg, IDC_MODE_FLOW), Qt::LeftButton);
        TypeInto(dlg, IDC_SIDE1, "400");
        TypeInto(dlg, IDC_SIDE2, "200");
        // 0.4 × 0.2 m at 3.5 m/s is 0.28 m³/s, or 1008 m³/h.
        TypeInto(dlg, IDC_VELOCITY, "3.5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Grabbed before SaveDesign, which overwrites the fields of this example.
        bSaved = pWindow->grab().save(QString::fromLocal8Bit(pszOutput), "PNG");
        if (pszDesign != nullptr)
            bDesignSaved = SaveDesign(dlg, pszDesign);
        for (const NetworkShot& shot : networks)
        {
            // A failed shot is noted and the next one is still tried, so one unreadable network
            // does not cost the others.
            if (!SaveNetwork(*pWindow, shot))
                unsaved.push_back(shot.pszOutput);
        }
        dlg.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    if (!bSaved)
    {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], pszOutput);
        return 1;
    }
    if (pszDesign != nullptr && !bDesignSaved)
    {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], pszDesign);
        return 1;
    }
    // Names every network picture that failed, whereas a failure of the first two pictures ends
    // the program at once. Exit code 1 means a picture is missing, 2 a wrong command line.
    for (const char* pszUnsaved : unsaved)
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], pszUnsaved);
    return unsaved.empty() ? 0 : 1;
}
