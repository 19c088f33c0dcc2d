// The companion window "Talvoro – Auslegung" beside the dialog, through real keys and clicks.
#include "GuiTestSupport.h"

#include "design/DesignInputs.h"
#include "design/DesignTexts.h"
#include "design/HeatOutput.h"
#include "dialog/DesignIds.h"
#include "dialog/SizingDlg.h"
#include "dialog/companion/DesignLabels.h"
#include "dialog/companion/DesignView.h"
#include "dialog/ControlIds.h"
#include "sizing/Recalculation.h"
#include "sizing/StartState.h"
#include "numtext/FormatFixed.h"
#include "physics/PressureGradient.h"
#include "physics/WallMaterials.h"
#include "platform/native/NativeWindow.h"
#include "platform/native/WindowPlacement.h"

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

#include <array>
#include <span>
#include <string>

namespace
{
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

// The dialog's calculation from its start state with these field texts, as the library makes it.
struct Calculated
{
    CSizingRecord record = StartRecord();
    RecalculationFigures figures;
};

Calculated CalculatedAs(int nMode, int nMedium, const SizingFieldTexts& texts)
{
    Calculated calculated;
    calculated.record.m_nMode = nMode;
    calculated.record.m_nMedium = nMedium;
    calculated.record.m_dRoughness = WallRoughness(0);
    calculated.figures = RecalculateRecord(calculated.record, texts);
    return calculated;
}

using InputTexts = std::array<std::string, kDesignInputCount>;

// Every line of the companion holds the library's text for the calculation and the inputs, "–" where
// it has none, and is shown just where the medium shows it; every input's message is the library's.
void ExpectLibraryTexts(CWnd& design, const Calculated& calculated, const InputTexts& inputs)
{
    DesignView view;
    view.record = calculated.record;
    view.figures = calculated.figures;
    view.inputs = inputs;
    const DesignForm form = view.Form();
    const DesignResult result = view.Design(form);
    for (std::size_t index = 0; index < kDesignPieceCount; ++index)
    {
        const auto piece = static_cast<DesignPiece>(index);
        const std::vector<std::string> texts = SectionTexts(form, result, piece);
        const std::span<const DesignLineSpec> lines = LinesOf(piece);
        for (std::size_t i = 0; i < lines.size(); ++i)
        {
            const std::string expected = i < texts.size() && !texts[i].empty() ? texts[i] : std::string(kNoFigure);
            EXPECT_EQ(TextOf(design, DesignLineId(IDC_DESIGN_TEXT, piece, i)), QString::fromStdString(expected))
                << lines[i].key;
            const bool bShown = ShowsLine(calculated.record.m_nMedium, lines[i]);
            EXPECT_EQ(Control(design, DesignLineId(IDC_DESIGN_TEXT, piece, i))->isVisible(), bShown) << lines[i].key;
            EXPECT_EQ(Control(design, DesignLineId(IDC_DESIGN_CAPTION, piece, i))->isVisible(), bShown)
                << lines[i].key;
        }
    }
    for (std::size_t i = 0; i < kDesignInputCount; ++i)
        EXPECT_EQ(TextOf(design, IDC_DESIGN_MESSAGE + static_cast<int>(i)), QString::fromStdString(form.messages[i]))
            << inputs[i];
}

QString LineText(CWnd& design, DesignPiece piece, std::string_view key)
{
    const std::span<const DesignLineSpec> lines = LinesOf(piece);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].key == key)
            return TextOf(design, DesignLineId(IDC_DESIGN_TEXT, piece, i));
    ADD_FAILURE() << key;
    return {};
}

void TypeInputs(CWnd& design, const InputTexts& inputs)
{
    for (std::size_t i = 0; i < kDesignInputCount; ++i)
        if (!inputs[i].empty())
            TypeInto(design, kDesignInputIds[i], QString::fromStdString(inputs[i]));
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

TEST(DesignWindow, FollowsEveryCalculationOfTheDialogWithTheLibrarysTexts)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog& window) {
        QDialog* pDesign = PressF2();
        ASSERT_NE(pDesign, nullptr);
        CWnd& design = WindowObjectOf(*pDesign);

        ActivateDialog(window);
        EnterDuctFlowExample(dlg);
        EXPECT_TRUE(window.isActiveWindow());
        const Calculated air = CalculatedAs(ModeFlow, MediumAir, {"20.0", "", "", "3,5", "400", "200", ""});
        ASSERT_EQ(air.record.m_strDuctSize, "(400×200) mm");
        ExpectLibraryTexts(design, air, {});
        EXPECT_EQ(LineText(design, DesignPiece::Details, "duct_hydraulic_diameter"), "266.7 mm");

        // A change of the medium calculates, and the companion follows with water's figures.
        ChooseWater(dlg);
        ExpectLibraryTexts(design, CalculatedAs(ModeFlow, MediumWater, {"20.0", "", "", "3.50", "400", "200", ""}),
                           {});
        EXPECT_TRUE(Control(design, IDC_DESIGN_PIPE_SERIES)->isEnabled());
        EXPECT_EQ(Combo(design, IDC_DESIGN_PIPE_SERIES)->currentText(), "Stahlrohr, mittelschwer (DIN EN 10255)");
    });
}

// The cases in which the companion once went its own way: it now shows what talvoro-calc and the
// page show (tests/cli and tests/web check theirs against the same figures), or the message.
TEST(DesignWindow, ShowsTalvoroCalcsFiguresOrTheMessageInTheCasesOnceMisread)
{
    struct Case
    {
        const char* szName;
        int nMedium;
        SizingFieldTexts fields; // temperature, m³/h, l/s, velocity, side 1, side 2, diameter
        InputTexts inputs;
        std::string_view key; // one line to check by its text as well
        QString text;
    };
    const Case cases[] = {
        {"side 2 of 200.6 shown as 201", MediumAir, {"20", "1000", "", "", "300", "200,6", ""},
         {"", "", "1", "", ""}, "target_side1", "318 mm"},
        {"no duct for water", MediumWater, {"20", "10", "", "", "30", "20", ""}, {"", "", "100", "", ""},
         "target_gradient", "100.00 Pa/m"},
        {"inputs that are no design numbers", MediumWater, {"20", "10", "", "", "30", "20", ""},
         {"10 m", "", "-1", "-5", "20"}, "heat_flow", "–"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.szName);
        CSizingDlg dlg;
        RunModal(dlg, [&](QDialog& window) {
            if (c.nMedium == MediumWater)
                ChooseWater(dlg);
            QTest::mouseClick(Control(dlg, IDC_MODE_VELOCITY), Qt::LeftButton);
            TypeInto(dlg, IDC_FLOW_M3H, QString::fromUtf8(c.fields[1].data(), qsizetype(c.fields[1].size())));
            TypeInto(dlg, IDC_SIDE1, QString::fromUtf8(c.fields[4].data(), qsizetype(c.fields[4].size())));
            TypeInto(dlg, IDC_SIDE2, QString::fromUtf8(c.fields[5].data(), qsizetype(c.fields[5].size())));
            PressEnter();
            QDialog* pDesign = PressF2();
            ASSERT_NE(pDesign, nullptr);
            CWnd& design = WindowObjectOf(*pDesign);
            TypeInputs(design, c.inputs);
            ExpectLibraryTexts(design, CalculatedAs(ModeVelocity, c.nMedium, c.fields), c.inputs);
            const std::size_t nPiece = c.key.starts_with("target") ? 2 : 4;
            EXPECT_EQ(LineText(design, static_cast<DesignPiece>(nPiece), c.key), c.text);
            EXPECT_FALSE(Control(design, IDC_DESIGN_TAKE_FLOW)->isEnabled());
            ActivateDialog(window);
        });
    }
}

// 20 kW at ΔT = 20 K at 60 °C is under 1 m³/h, which the m³/h field would show as "1" and read back so
// at the next Enter. The flow goes into the l/s field instead, which keeps it with two decimals.
TEST(DesignWindow, HeatOutputsFlowGoesIntoTheLitresFieldAndSurvivesTheNextCalculation)
{
    const std::optional<HeatFlow> heat = FlowForHeatOutput(20.0, 20.0, 60.0);
    ASSERT_TRUE(heat);
    ASSERT_LT(heat->dFlowM3h, 1.0);

    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog& window) {
        ChooseWater(dlg);
        QTest::mouseClick(Control(dlg, IDC_MODE_VELOCITY), Qt::LeftButton);
        TypeInto(dlg, IDC_TEMPERATURE, "60");
        QTest::mouseClick(Control(dlg, IDC_ROUND), Qt::LeftButton);
        TypeInto(dlg, IDC_DIAMETER, "30");
        PressEnter();
        QDialog* pDesign = PressF2();
        ASSERT_NE(pDesign, nullptr);
        CWnd& design = WindowObjectOf(*pDesign);
        EXPECT_FALSE(Control(design, IDC_DESIGN_TAKE_FLOW)->isEnabled());
        TypeInputs(design, {"", "", "100", "20", "20"});
        EXPECT_EQ(LineText(design, DesignPiece::Heat, "heat_flow"),
                  QString::fromStdString(FormatFixed(heat->dFlowM3h, 3) + " m³/h = " + FormatFixed(heat->dFlowLs, 3) +
                                         " l/s"));
        EXPECT_EQ(TextOf(design, IDC_DESIGN_HEAT_NOTE),
                  QString::fromUtf8(HeatTransferNote(MediumWater, ModeVelocity).data()));

        QTest::mouseClick(Control(design, IDC_DESIGN_TAKE_FLOW), Qt::LeftButton);
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(Control(dlg, IDC_LITRES))->isChecked());
        EXPECT_EQ(TextOf(dlg, IDC_FLOW_LS), QString::fromStdString(FormatFixed(heat->dFlowLs, 2)));
        EXPECT_FALSE(Edit(dlg, IDC_FLOW_LS)->isReadOnly());
        EXPECT_TRUE(Edit(dlg, IDC_FLOW_M3H)->isReadOnly());
        const auto nominal = [&] {
            return LineText(design, DesignPiece::Target, "target_standard_pipe").section(" bei ", 0, 0);
        };
        const QString standardPipe = nominal();
        EXPECT_TRUE(standardPipe.startsWith("DN ")) << standardPipe.toStdString();
        EXPECT_TRUE(pDesign->isActiveWindow());

        // The next Enter reads the l/s field as shown and keeps the standard size.
        ActivateDialog(window);
        Edit(dlg, IDC_TEMPERATURE)->setFocus();
        PressEnter();
        EXPECT_EQ(TextOf(dlg, IDC_FLOW_LS), QString::fromStdString(FormatFixed(heat->dFlowLs, 2)));
        EXPECT_EQ(nominal(), standardPipe);

        // Where the dialog computes the flow, it cannot take one, and the note says why.
        QTest::mouseClick(Control(dlg, IDC_MODE_FLOW), Qt::LeftButton);
        QTest::mouseClick(Control(dlg, IDC_CALC), Qt::LeftButton);
        EXPECT_FALSE(Control(design, IDC_DESIGN_TAKE_FLOW)->isEnabled());
        EXPECT_EQ(TextOf(design, IDC_DESIGN_HEAT_NOTE), QString::fromUtf8(HeatTransferNote(MediumWater, ModeFlow).data()));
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
        for (const char* line : {"Talvoro – Auslegung\n", "\nMedium:\tLuft\n", "\nRohrart:\tBlech, gefalzt\n",
                                 "\nVolumenstrom:\t1008 m³/h = 280.00 l/s\n",
                                 "\nDruckgefälle Kanal:\t(400×200) mm = 0.61 Pa/m\n",
                                 "\nDruckgefälle Rohr:\tØ319 mm = 0.49 Pa/m\n", "\nHydraulischer Durchmesser "})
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
        EXPECT_TRUE(QApplication::clipboard()->text().contains("\nDruckverlust der Strecke\nLänge [m]:\t30\n"))
            << QApplication::clipboard()->text().toStdString();

        TypeInto(design, IDC_DESIGN_ZETA, "2,5");
        QApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(QApplication::clipboard()->text().contains("\nEinzelwiderstände Σζ:\t2,5\n"))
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

TEST(DesignWindow, ThePipeSeriesListHoldsItsLongestEntryWhole)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        QDialog* pDesign = PressF2();
        ASSERT_NE(pDesign, nullptr);
        QComboBox* pSeries = Combo(WindowObjectOf(*pDesign), IDC_DESIGN_PIPE_SERIES);
        EXPECT_GE(pSeries->width(), pSeries->sizeHint().width());
    });
}

// At 1280 × 900 the dialog (528 × 260 pixels) stands in the middle, and the companion (some 650 ×
// 740) fits neither beside, below nor above it: the dialog moves left just so far that the two fit
// side by side. Where there is room the dialog stays where it is.
TEST(WindowPlacement, BesideTheOwnerWhereThereIsRoomElseTheOwnerMovesAside)
{
    struct Case
    {
        const char* szName;
        QRect owner;
        QSize size;
        QRect available;
        QPoint topLeft;
        QPoint ownerTopLeft;
    };
    const QRect screen(0, 0, 1280, 900);
    const Case cases[] = {
        {"right", QRect(10, 100, 528, 260), QSize(650, 740), screen, QPoint(546, 100), QPoint(10, 100)},
        {"left", QRect(700, 100, 528, 260), QSize(650, 740), screen, QPoint(42, 100), QPoint(700, 100)},
        {"below", QRect(376, 10, 528, 260), QSize(600, 300), screen, QPoint(376, 278), QPoint(376, 10)},
        {"above", QRect(376, 600, 528, 260), QSize(600, 300), screen, QPoint(376, 292), QPoint(376, 600)},
        {"owner moves left", QRect(376, 320, 528, 260), QSize(650, 740), screen, QPoint(630, 160), QPoint(94, 320)},
        {"owner moves up", QRect(100, 500, 528, 260), QSize(1200, 500), screen, QPoint(80, 400), QPoint(100, 132)},
        {"no room: the screen's right edge", QRect(376, 320, 528, 260), QSize(1000, 800), screen, QPoint(280, 100),
         QPoint(376, 320)},
    };
    for (const Case& c : cases)
    {
        const WindowPlacement placement = PlaceBesideOwner(c.owner, c.size, c.available, 8);
        EXPECT_EQ(placement.topLeft, c.topLeft) << c.szName;
        EXPECT_EQ(placement.ownerTopLeft, c.ownerTopLeft) << c.szName;
        const QRect window(placement.topLeft, c.size);
        const QRect owner(placement.ownerTopLeft, c.owner.size());
        if (c.size.width() + 8 + c.owner.width() <= c.available.width() ||
            c.size.height() + 8 + c.owner.height() <= c.available.height())
        {
            EXPECT_FALSE(window.intersects(owner)) << c.szName;
            EXPECT_TRUE(c.available.contains(window)) << c.szName;
            EXPECT_TRUE(c.available.contains(owner)) << c.szName;
        }
    }
}
