// Opens the sizing dialog offscreen, works the duct example with real key and mouse events,
// and saves the dialog as a PNG: talvoro-screenshot OUTPUT.png [DESIGN.png]
// With a second file it then works the design example, opens the companion window with F2,
// enters a run and a target gradient, and saves the companion too.
#include "dialog/DesignIds.h"
#include "dialog/SizingDlg.h"
#include "dialog/companion/DesignLabels.h"
#include "dialog/ControlIds.h"
#include "platform/native/NativeWindow.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace
{
QWidget* Control(CWnd& dlg, int nId)
{
    return WidgetOf(dlg.GetDlgItem(nId)->GetSafeHwnd());
}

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
    QTest::mouseClick(Control(dlg, IDC_MODE_DIMENSIONS), Qt::LeftButton);
    TypeInto(dlg, IDC_FLOW_M3H, "2000");
    TypeInto(dlg, IDC_VELOCITY, "4");
    TypeInto(dlg, IDC_SIDE2, "300");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QWidget* pDesign = nullptr;
    for (QWidget* pWindow : QApplication::topLevelWidgets())
    {
        if (pWindow->isVisible() && pWindow->windowTitle() == QString::fromUtf8(kDesignCaption))
            pDesign = pWindow;
    }
    if (pDesign == nullptr || !QTest::qWaitForWindowActive(pDesign))
        return false;
    CWnd& design = dynamic_cast<NativeWindow&>(*pDesign).WindowObject();
    TypeInto(design, IDC_DESIGN_LENGTH, "30");
    TypeInto(design, IDC_DESIGN_ZETA, "2,5");
    TypeInto(design, IDC_DESIGN_TARGET, "1");
    return pDesign->grab().save(QString::fromLocal8Bit(pszFile), "PNG");
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 3)
    {
        std::fprintf(stderr, "usage: %s OUTPUT.png [DESIGN.png]\n", argv[0]);
        return 2;
    }
    const char* pszDesign = argc == 3 ? argv[2] : nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int nArgs = 1;
    QApplication application(nArgs, argv);

    CSizingDlg dlg;
    bool bSaved = false;
    bool bDesignSaved = false;
    QTimer::singleShot(0, [&] {
        auto* pWindow = qobject_cast<QDialog*>(WidgetOf(dlg.GetSafeHwnd()));
        pWindow->activateWindow();
        if (!QTest::qWaitForWindowActive(pWindow))
        {
            dlg.EndDialog(IDCANCEL);
            return;
        }
        QTest::mouseClick(Control(dlg, IDC_MODE_FLOW), Qt::LeftButton);
        TypeInto(dlg, IDC_SIDE1, "400");
        TypeInto(dlg, IDC_SIDE2, "200");
        TypeInto(dlg, IDC_VELOCITY, "3.5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        bSaved = pWindow->grab().save(QString::fromLocal8Bit(argv[1]), "PNG");
        if (pszDesign != nullptr)
            bDesignSaved = SaveDesign(dlg, pszDesign);
        dlg.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    if (!bSaved)
    {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[1]);
        return 1;
    }
    if (pszDesign != nullptr && !bDesignSaved)
    {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], pszDesign);
        return 1;
    }
    return 0;
}
