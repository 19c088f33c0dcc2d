// The companion window "Talvoro – Auslegung" beside the dialog, through real keys and clicks.
#include "GuiTestSupport.h"

#include "design/HeatOutput.h"
#include "dialog/DesignIds.h"
#include "dialog/SizingDlg.h"
#include "dialog/companion/DesignLabels.h"
#include "dialog/ControlIds.h"
#include "sizing/ExactFieldText.h"
#include "sizing/Recalculation.h"
#include "physics/PressureGradient.h"
#include "physics/WallMaterials.h"
#include "platform/native/NativeWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
constexpr int kPollMilliseconds = 20;

// The companion's window while it is shown, else nullptr.
QDialog* ShownDesignWindow()
{
    for (QWidget* pWindow : QApplication::topLevelWidgets())
    {
        if (pWindow->isVisible() && pWindow->windowTitle() == QString::fromUtf8(kDesignCaption))
            return qobject_cast<QDialog*>(pWindow);
    }
    return nullptr;
}

CWnd& WindowObjectOf(QDialog& window)
{
    return dynamic_cast<NativeWindow&>(static_cast<QWidget&>(window)).WindowObject();
}

// The window system activates a window some events after it is asked to.
bool WaitUntilActive(QWidget& window)
{
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

// F2 in the dialog's focused field; the companion that it shows, active.
QDialog* PressF2()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QDialog* pDesign = ShownDesignWindow();
    if (pDesign != nullptr)
    {
        EXPECT_TRUE(WaitUntilActive(*pDesign));
    }
    return pDesign;
}

// A right click on the dialog where no control lies, through the window system, which turns
// it into a request for a context menu.
void RightClickBeside(QDialog& window)
{
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, QPoint(2, 2));
}

void ActivateDialog(QDialog& window)
{
    window.activateWindow();
    EXPECT_TRUE(WaitUntilActive(window));
}

// ModeFlow, 400 × 200 mm at 3.5 m/s, air at 20 °C.
void EnterDuctFlowExample(CWnd& dlg)
{
    QTest::mouseClick(Control(dlg, IDC_MODE_FLOW), Qt::LeftButton);
    TypeInto(dlg, IDC_SIDE1, "400");
    TypeInto(dlg, IDC_SIDE2, "200");
    TypeInto(dlg, IDC_VELOCITY, "3,5");
    PressEnter();
}

void ChooseWater(CWnd& dlg)
{
    QComboBox* pMedium = Combo(dlg, IDC_MEDIUM);
    pMedium->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pMedium, Qt::Key_Down);
    ASSERT_EQ(pMedium->currentText(), "Wasser");
}

} // namespace

TEST(DesignWindow, F2OpensItBesideTheDialogWithItsFocusOnTheFirstInput)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog& window) {
        ASSERT_EQ(ShownDesignWindow(), nullptr);
        QDialog* pDesign = PressF2();
        ASSERT_NE(pDesign, nullptr);
        EXPECT_TRUE(window.isVisible());
        // With air the pipe series is fixed, so the first input is the run's length.
        EXPECT_EQ(QApplication::focusWidget(), Control(WindowObjectOf(*pDesign), IDC_DESIGN_LENGTH));
    });
}

TEST(DesignWindow, RightClickMenuOpensItAndCopies)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog& window) {
        {
            MenuChooser chooser(0);
            RightClickBeside(window);
            EXPECT_EQ(chooser.Entries(), QStringList({"Auslegung…\tF2", "Zusammenfassung kopieren\tStrg+Umschalt+C",
                                                      "Netzberechnung…\tF3"}));
        }
        QDialog* pDesign = ShownDesignWindow();
        ASSERT_NE(pDesign, nullptr);
        EXPECT_TRUE(WaitUntilActive(*pDesign));

        ActivateDialog(window);
        QApplication::clipboard()->clear();
        {
            MenuChooser chooser(1);
            RightClickBeside(window);
        }
        EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QString::fromUtf8(kDesignCaption)));
    });
}

TEST(DesignWindow, FollowsEveryCalculationOfTheDialog)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog& window) {
        QDialog* pDesign = PressF2();
        ASSERT_NE(pDesign, nullptr);
        CWnd& design = WindowObjectOf(*pDesign);
        EXPECT_EQ(TextOf(design, IDC_DESIGN_DUCT + RowSize), "–");

        ActivateDialog(window);
        EnterDuctFlowExample(dlg);
        EXPECT_TRUE(window.isActiveWindow());
        EXPECT_EQ(TextOf(design, IDC_DESIGN_DUCT + RowSize), "(400×200) mm");
        EXPECT_EQ(TextOf(design, IDC_DESIGN_PIPE + RowSize), "Ø319 mm");
        EXPECT_EQ(TextOf(design, IDC_DESIGN_DUCT + RowHydraulicDiameter), "266.7 mm");
        EXPECT_EQ(TextOf(design, IDC_DESIGN_DUCT + RowGradient), "0.61 Pa/m");
        EXPECT_EQ(TextOf(design, IDC_DESIGN_PIPE + RowGradient), "0.49 Pa/m");
        EXPECT_EQ(TextOf(design, IDC_DESIGN_DUCT + RowRoughness), "0.1500 mm");

        // A change of the medium calculates, and the companion follows with water's figures.
        EXPECT_EQ(TextOf(design, IDC_DESIGN_DUCT + RowDensity), "1.205 kg/m³");
        ChooseWater(dlg);
        EXPECT_NE(TextOf(design, IDC_DESIGN_DUCT + RowDensity), "1.205 kg/m³");
        EXPECT_EQ(TextOf(design, IDC_DESIGN_DUCT + RowDensity), TextOf(design, IDC_DESIGN_PIPE + RowDensity));
        // Water has no duct series and chooses its pipe series.
        EXPECT_EQ(TextOf(design, IDC_DESIGN_DUCT + RowStandardSize), "–");
        EXPECT_TRUE(Control(design, IDC_DESIGN_PIPE_SERIES)->isEnabled());
        EXPECT_EQ(Combo(design, IDC_DESIGN_PIPE_SERIES)->currentText(), "Stahlrohr, mittelschwer (DIN EN 10255)");
    });
}

// 10 kW with 20 K at 70 °C is 0.44 m³/h: the field shows "0", the calculation uses every digit.
TEST(DesignWindow, HeatOutputButtonPutsTheFlowIntoTheDialogAtFullPrecision)
{
    const std::optional<HeatFlow> heat = FlowForHeatOutput(10.0, 20.0, 70.0);
    ASSERT_TRUE(heat);
    CSizingRecord expected;
    expected.m_nMode = ModeDimensions;
    expected.m_nMedium = MediumWater;
    expected.m_dRoughness = WallRoughness(0);
    RecalculateRecord(expected, {"70", ExactFieldText(heat->dFlowM3h), "", "0,5", "", "20", ""});
    ASSERT_NE(expected.m_strSide1, "0");

    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog& window) {
        ChooseWater(dlg);
        TypeInto(dlg, IDC_TEMPERATURE, "70");
        TypeInto(dlg, IDC_VELOCITY, "0,5");
        TypeInto(dlg, IDC_SIDE2, "20");
        PressEnter();
        QDialog* pDesign = PressF2();
        ASSERT_NE(pDesign, nullptr);
        CWnd& design = WindowObjectOf(*pDesign);
        EXPECT_FALSE(Control(design, IDC_DESIGN_TAKE_FLOW)->isEnabled());
        TypeInto(design, IDC_DESIGN_HEAT_OUTPUT, "10");
        TypeInto(design, IDC_DESIGN_TEMPERATURE_DIFFERENCE, "20");
        EXPECT_TRUE(TextOf(design, IDC_DESIGN_HEAT_FLOW).startsWith("0.440 m³/h = 0.122 l/s"))
            << TextOf(design, IDC_DESIGN_HEAT_FLOW).toStdString();

        QTest::mouseClick(Control(design, IDC_DESIGN_TAKE_FLOW), Qt::LeftButton);
        EXPECT_EQ(TextOf(dlg, IDC_FLOW_M3H), "0");
        EXPECT_EQ(TextOf(dlg, IDC_FLOW_LS), QString::fromStdString(expected.m_strFlowLs));
        EXPECT_EQ(TextOf(dlg, IDC_SIDE1), QString::fromStdString(expected.m_strSide1));
        EXPECT_EQ(TextOf(dlg, IDC_DIAMETER), QString::fromStdString(expected.m_strDiameter));
        EXPECT_EQ(TextOf(dlg, IDC_DUCT_GRADIENT), QString::fromStdString(expected.m_strDuctGradient));
        EXPECT_EQ(TextOf(dlg, IDC_PIPE_GRADIENT), QString::fromStdString(expected.m_strPipeGradient));
        EXPECT_EQ(TextOf(design, IDC_DESIGN_DUCT + RowSize),
                  QString::fromStdString(expected.m_strDuctSize));
        EXPECT_TRUE(pDesign->isActiveWindow());

        // With the flow in l/s the l/s field takes it.
        ActivateDialog(window);
        QTest::mouseClick(Control(dlg, IDC_LITRES), Qt::LeftButton);
        QTest::mouseClick(Control(design, IDC_DESIGN_TAKE_FLOW), Qt::LeftButton);
        EXPECT_EQ(TextOf(dlg, IDC_FLOW_LS), "0.12");
        EXPECT_EQ(TextOf(dlg, IDC_SIDE1), QString::fromStdString(expected.m_strSide1));

        // Where the dialog computes the flow, it cannot take one.
        QTest::mouseClick(Control(dlg, IDC_MODE_FLOW), Qt::LeftButton);
        QTest::mouseClick(Control(dlg, IDC_CALC), Qt::LeftButton);
        EXPECT_FALSE(Control(design, IDC_DESIGN_TAKE_FLOW)->isEnabled());
        EXPECT_FALSE(TextOf(design, IDC_DESIGN_HEAT_NOTE).isEmpty());
    });
}

TEST(DesignWindow, EscapeOrSchliessenHidesItAloneAndF2BringsItBackWithItsInputs)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog& window) {
        QDialog* pDesign = PressF2();
        ASSERT_NE(pDesign, nullptr);
        CWnd& design = WindowObjectOf(*pDesign);
        TypeInto(design, IDC_DESIGN_LENGTH, "30");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(pDesign->isVisible());
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(WaitUntilActive(window));

        EXPECT_EQ(PressF2(), pDesign);
        EXPECT_EQ(Edit(design, IDC_DESIGN_LENGTH)->text(), "30");
        QTest::mouseClick(Control(design, IDCANCEL), Qt::LeftButton);
        EXPECT_FALSE(pDesign->isVisible());
        EXPECT_TRUE(window.isVisible());
    });
}

TEST(DesignWindow, EndingTheDialogEndsTheCompanionToo)
{
    CSizingDlg dlg;
    QPointer<QDialog> pDesign;
    const int nResult = RunModal(dlg, [&](QDialog& window) {
        pDesign = PressF2();
        ASSERT_FALSE(pDesign.isNull());
        ActivateDialog(window);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_TRUE(pDesign.isNull());
}

TEST(DesignWindow, CtrlShiftCInEitherWindowAndKopierenPutTheSummaryOnTheClipboard)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        EnterDuctFlowExample(dlg);
        QApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString summary = QApplication::clipboard()->text();
        for (const char* line : {"Talvoro – Auslegung\n", "\nMedium: Luft\n", "\nRohrart: Blech, gefalzt\n",
                                 "\nVolumenstrom: 1008 m³/h = 280.00 l/s\n",
                                 "\nDruckgefälle Kanal: (400×200) mm = 0.61 Pa/m\n",
                                 "\nDruckgefälle Rohr: Ø319 mm = 0.49 Pa/m\n", "\nHydraulischer Durchmesser "})
            EXPECT_TRUE(summary.contains(QString::fromUtf8(line))) << line << "\n" << summary.toStdString();
        // The shortcut leaves the dialog as it was.
        EXPECT_EQ(FocusedId(dlg), IDC_VELOCITY);
        EXPECT_TRUE(HasWholeTextSelected(Edit(dlg, IDC_VELOCITY)));

        QDialog* pDesign = PressF2();
        ASSERT_NE(pDesign, nullptr);
        CWnd& design = WindowObjectOf(*pDesign);
        TypeInto(design, IDC_DESIGN_LENGTH, "30");
        QApplication::clipboard()->clear();
        QTest::mouseClick(Control(design, IDC_DESIGN_COPY), Qt::LeftButton);
        EXPECT_TRUE(QApplication::clipboard()->text().contains("Druckverlust der Strecke, L = 30 m, Σζ = –"))
            << QApplication::clipboard()->text().toStdString();

        TypeInto(design, IDC_DESIGN_ZETA, "2,5");
        QApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(QApplication::clipboard()->text().contains("Druckverlust der Strecke, L = 30 m, Σζ = 2.5"))
            << QApplication::clipboard()->text().toStdString();
    });
}

TEST(DesignWindow, EveryInputHasAnAccessibleName)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        QDialog* pDesign = PressF2();
        ASSERT_NE(pDesign, nullptr);
        CWnd& design = WindowObjectOf(*pDesign);
        for (const int nId : {IDC_DESIGN_PIPE_SERIES, IDC_DESIGN_LENGTH, IDC_DESIGN_ZETA, IDC_DESIGN_TARGET,
                              IDC_DESIGN_HEAT_OUTPUT, IDC_DESIGN_TEMPERATURE_DIFFERENCE})
            EXPECT_FALSE(Control(design, nId)->accessibleName().isEmpty()) << nId;
        for (const int nId : {IDC_DESIGN_TAKE_FLOW, IDC_DESIGN_COPY, IDCANCEL})
            EXPECT_FALSE(qobject_cast<QAbstractButton*>(Control(design, nId))->text().isEmpty()) << nId;
    });
}

TEST(DesignWindow, TabRunsFromTheSeriesListDownToTheButtons)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        ChooseWater(dlg);
        QDialog* pDesign = PressF2();
        ASSERT_NE(pDesign, nullptr);
        CWnd& design = WindowObjectOf(*pDesign);
        // With water the series list is the first stop; the flow button waits for a heat output.
        const int order[] = {IDC_DESIGN_PIPE_SERIES, IDC_DESIGN_LENGTH,
                             IDC_DESIGN_ZETA,        IDC_DESIGN_TARGET,
                             IDC_DESIGN_HEAT_OUTPUT, IDC_DESIGN_TEMPERATURE_DIFFERENCE,
                             IDC_DESIGN_COPY,        IDCANCEL};
        for (const int nId : order)
        {
            EXPECT_EQ(QApplication::focusWidget(), Control(design, nId)) << nId;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    });
}
