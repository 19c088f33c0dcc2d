// The working calculator through real key and mouse events.
#include "GuiTestSupport.h"

#include "dialog/SizingDlg.h"
#include "dialog/ControlIds.h"
#include "sizing/Recalculation.h"
#include "sizing/StartState.h"
#include "physics/WallMaterials.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// The text is UTF-8, since expected results contain characters such as × and Ø; comparisons have
// to go through QString::fromUtf8.
struct FieldText
{
    int nId;
    const char* text;
};

// Uses EXPECT rather than ASSERT, so one run reports every field that differs, each with its
// control number.
void ExpectTexts(CWnd& dlg, std::initializer_list<FieldText> texts)
{
    for (const FieldText& field : texts)
        EXPECT_EQ(TextOf(dlg, field.nId), QString::fromUtf8(field.text)) << field.nId;
}

// The result of the cast is used directly, so nId has to belong to a radio button, check box or
// other QAbstractButton.
bool IsChecked(CWnd& dlg, int nId)
{
    return qobject_cast<QAbstractButton*>(Control(dlg, nId))->isChecked();
}

// The number becomes part of the resource name: 1 loads ":/bitmap/IDB_1". Tests compare it with
// the rendered banner to tell which picture is showing.
QImage BannerPicture(int nBanner)
{
    return ResourceImage(QStringLiteral(":/bitmap/IDB_%1").arg(nBanner));
}

// ModeFlow, 400 × 200 mm at 3.5 m/s, air at 20 °C.
void EnterDuctFlowExample(CWnd& dlg)
{
    // The mode has to change first, because side 1 is read-only in the start mode. The velocity
    // comes last, because Enter returns the focus to the field that had it last and a test expects
    // it there.
    QTest::mouseClick(Control(dlg, IDC_MODE_FLOW), Qt::LeftButton);
    TypeInto(dlg, IDC_SIDE1, "400");
    TypeInto(dlg, IDC_SIDE2, "200");
    // Typed with a decimal comma, while the calculated text comes back with a point as "3.50".
    TypeInto(dlg, IDC_VELOCITY, "3,5");
    PressEnter();
}

// The flow is 0.4 m × 0.2 m × 3.5 m/s = 0.28 m³/s, which is 280 l/s or 1008 m³/h. The pipe of
// equal area, 0.08 m², has a diameter of √(4 × 0.08 / π) = 0.319 m. The side ratio is 400 / 200 =
// 2.
constexpr FieldText kDuctFlowResults[] = {
    {IDC_FLOW_LS, "280.00"},          {IDC_FLOW_M3H, "1008"},          {IDC_DIAMETER, "319"},
    {IDC_VELOCITY, "3.50"},           {IDC_SIDE1, "400"},              {IDC_SIDE2, "200"},
    {IDC_TEMPERATURE, "20.0"},        {IDC_DUCT_SIZE, "(400×200) mm"}, {IDC_PIPE_SIZE, "Ø319 mm"},
    {IDC_SIDE_RATIO, "1:2.00"},       {IDC_DUCT_GRADIENT, "= 0.61 Pa/m"},
    {IDC_PIPE_GRADIENT, "= 0.49 Pa/m"},
};

// Takes a snapshot of the fields and results in a fixed order, so that two snapshots can be
// compared with ==. Pairing each text with its control number shows in a failure which one
// changed.
std::vector<std::pair<int, QString>> AllTexts(CWnd& dlg)
{
    std::vector<std::pair<int, QString>> texts;
    for (const int nId : {IDC_FLOW_M3H, IDC_FLOW_LS, IDC_VELOCITY, IDC_SIDE1, IDC_SIDE2, IDC_DIAMETER, IDC_TEMPERATURE,
                          IDC_DUCT_SIZE, IDC_DUCT_GRADIENT, IDC_PIPE_SIZE, IDC_PIPE_GRADIENT, IDC_SIDE_RATIO})
        texts.emplace_back(nId, TextOf(dlg, nId));
    return texts;
}
} // namespace

TEST(SizingDialog, FirstViewAfterStart)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        ExpectTexts(dlg, {{IDC_FLOW_M3H, "0"}, {IDC_FLOW_LS, "0.00"}, {IDC_VELOCITY, "3.50"}, {IDC_SIDE1, "0"},
                          {IDC_SIDE2, "0"}, {IDC_DIAMETER, "0"}, {IDC_TEMPERATURE, "20.0"}, {IDC_DUCT_SIZE, ""},
                          {IDC_DUCT_GRADIENT, ""}, {IDC_PIPE_SIZE, ""}, {IDC_PIPE_GRADIENT, ""}, {IDC_SIDE_RATIO, ""}});
        EXPECT_EQ(FocusedId(dlg), IDC_FLOW_M3H);
        EXPECT_TRUE(HasWholeTextSelected(Edit(dlg, IDC_FLOW_M3H)));

        EXPECT_FALSE(IsChecked(dlg, IDC_MODE_FLOW));
        EXPECT_FALSE(IsChecked(dlg, IDC_MODE_VELOCITY));
        EXPECT_TRUE(IsChecked(dlg, IDC_MODE_DIMENSIONS));
        EXPECT_FALSE(IsChecked(dlg, IDC_ROUND));
        EXPECT_FALSE(IsChecked(dlg, IDC_LITRES));
        EXPECT_FALSE(Control(dlg, IDC_ROUND)->isEnabled());
        EXPECT_TRUE(Control(dlg, IDC_LITRES)->isEnabled());

        // The start mode computes side 1 and the diameter, so both are read-only. Of the two flow
        // fields only m³/h takes input, because the litres box is off.
        const std::pair<int, bool> readOnly[] = {{IDC_FLOW_M3H, false}, {IDC_FLOW_LS, true}, {IDC_VELOCITY, false},
                                                 {IDC_SIDE1, true},     {IDC_SIDE2, false},  {IDC_DIAMETER, true},
                                                 {IDC_TEMPERATURE, false}};
        for (const auto& [nId, bReadOnly] : readOnly)
            EXPECT_EQ(Edit(dlg, nId)->isReadOnly(), bReadOnly) << nId;

        EXPECT_EQ(Combo(dlg, IDC_MEDIUM)->currentText(), "Luft");
        EXPECT_EQ(Combo(dlg, IDC_MEDIUM)->count(), 2);
        EXPECT_EQ(Combo(dlg, IDC_MATERIAL)->currentText(), "Blech, gefalzt");
        // Pins the position of an entry far down the list, since code such as WallRoughness takes
        // the list index and a shifted entry would select another roughness.
        EXPECT_EQ(Combo(dlg, IDC_MATERIAL)->itemText(10), "Glatt");
        EXPECT_EQ(TextOf(dlg, IDC_CALC), "ENTER = Kanalseite und Ø berechnen");
        EXPECT_EQ(Rendered(Control(dlg, IDC_BANNER)), BannerPicture(1));
    });
}

// The dialog starts from the record that the command line starts from, so the tests of
// that record hold for the dialog too.
TEST(SizingDialog, FirstViewIsWhatTheStartRecordShowsAfterItsFirstCalculation)
{
    CSizingRecord record = StartRecord();
    // The record's own texts are passed in as if a user had typed them, which gives the state that
    // the dialog should show when it opens.
    RecalculateRecord(record, FieldTextsOf(record));
    // The pairs hold references and not copies, so the record has to outlive this table.
    const std::pair<int, const std::string&> texts[] = {
        {IDC_TEMPERATURE, record.m_strTemperature}, {IDC_FLOW_M3H, record.m_strFlowM3h},
        {IDC_FLOW_LS, record.m_strFlowLs},          {IDC_VELOCITY, record.m_strVelocity},
        {IDC_SIDE1, record.m_strSide1},             {IDC_SIDE2, record.m_strSide2},
        {IDC_DIAMETER, record.m_strDiameter},       {IDC_DUCT_SIZE, record.m_strDuctSize},
        {IDC_DUCT_GRADIENT, record.m_strDuctGradient}, {IDC_PIPE_SIZE, record.m_strPipeSize},
        {IDC_PIPE_GRADIENT, record.m_strPipeGradient}, {IDC_SIDE_RATIO, record.m_strSideRatio},
    };
    const int modeIds[] = {IDC_MODE_FLOW, IDC_MODE_VELOCITY, IDC_MODE_DIMENSIONS};
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        for (const auto& [nId, text] : texts)
            EXPECT_EQ(TextOf(dlg, nId).toStdString(), text) << nId;
        // The mode number is the index into modeIds, so that array has to list the radio buttons
        // in the order of the constants from ModeFlow to ModeDimensions. Exactly the button of the
        // record's mode may be checked.
        for (int nMode = ModeFlow; nMode <= ModeDimensions; ++nMode)
            EXPECT_EQ(IsChecked(dlg, modeIds[nMode]), nMode == record.m_nMode) << modeIds[nMode];
        EXPECT_EQ(IsChecked(dlg, IDC_ROUND), record.m_bRound != 0);
        EXPECT_EQ(IsChecked(dlg, IDC_LITRES), record.m_bLitres != 0);
        EXPECT_EQ(Combo(dlg, IDC_MEDIUM)->currentIndex(), record.m_nMedium);
        // The record holds a roughness and no list index, so the selected entry is translated
        // before the comparison.
        EXPECT_EQ(WallRoughness(Combo(dlg, IDC_MATERIAL)->currentIndex()), record.m_dRoughness);
    });
}

TEST(SizingDialog, TypingAndEnterComputeTheFlowAndReturnTheFocusSelected)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        EnterDuctFlowExample(dlg);
        for (const FieldText& field : kDuctFlowResults)
            EXPECT_EQ(TextOf(dlg, field.nId), QString::fromUtf8(field.text)) << field.nId;
        // The velocity was the last field typed into before Enter. Its text is selected again, so
        // the next value typed replaces it.
        EXPECT_EQ(FocusedId(dlg), IDC_VELOCITY);
        EXPECT_TRUE(HasWholeTextSelected(Edit(dlg, IDC_VELOCITY)));
        EXPECT_EQ(TextOf(dlg, IDC_CALC), "ENTER = Volumenstrom berechnen");

        // A click on the default button calculates for the field that had the focus last.
        TypeInto(dlg, IDC_SIDE2, "250");
        // The click must not make the button itself the last field: side 2 was edited last, so the
        // focus goes back there, and the new size shows that the calculation ran.
        QTest::mouseClick(Control(dlg, IDC_CALC), Qt::LeftButton);
        EXPECT_EQ(TextOf(dlg, IDC_DUCT_SIZE), "(400×250) mm");
        EXPECT_EQ(FocusedId(dlg), IDC_SIDE2);
        EXPECT_TRUE(HasWholeTextSelected(Edit(dlg, IDC_SIDE2)));
    });
}

TEST(SizingDialog, ModeChangeKeepsEveryTextUntilEnter)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        EnterDuctFlowExample(dlg);
        const auto texts = AllTexts(dlg);
        // Each calculation moves the banner on to another picture, so an unchanged picture shows
        // that none ran, even where the texts would have come out the same.
        const QImage banner = Rendered(Control(dlg, IDC_BANNER));

        // This has to come before the two boxes are clicked: the velocity mode enables both, while
        // the flow mode disables the litres box and the start mode the round-pipe box.
        QTest::mouseClick(Control(dlg, IDC_MODE_VELOCITY), Qt::LeftButton);
        EXPECT_EQ(AllTexts(dlg), texts);
        EXPECT_EQ(Rendered(Control(dlg, IDC_BANNER)), banner);
        EXPECT_EQ(TextOf(dlg, IDC_CALC), "ENTER = Geschwindigkeit berechnen");
        EXPECT_FALSE(Edit(dlg, IDC_FLOW_M3H)->isReadOnly());
        EXPECT_TRUE(Edit(dlg, IDC_VELOCITY)->isReadOnly());

        QTest::mouseClick(Control(dlg, IDC_LITRES), Qt::LeftButton);
        QTest::mouseClick(Control(dlg, IDC_ROUND), Qt::LeftButton);
        EXPECT_EQ(AllTexts(dlg), texts);
        // The litres box swaps which flow field takes input, and the round-pipe box opens the
        // diameter. Neither touches the texts.
        EXPECT_TRUE(Edit(dlg, IDC_FLOW_M3H)->isReadOnly());
        EXPECT_FALSE(Edit(dlg, IDC_FLOW_LS)->isReadOnly());
        EXPECT_FALSE(Edit(dlg, IDC_DIAMETER)->isReadOnly());

        // The same flow in l/s through a 319 mm pipe: the same velocity, the sides of the equal square.
        QTest::mouseClick(Edit(dlg, IDC_FLOW_LS), Qt::LeftButton);
        PressEnter();
        // 280 l/s through π/4 × 0.319² = 0.0799 m² gives 3.50 m/s. The square of that area has
        // sides of √0.0799 = 0.283 m, which replaces the 400 mm typed before.
        EXPECT_EQ(TextOf(dlg, IDC_VELOCITY), "3.50");
        EXPECT_EQ(TextOf(dlg, IDC_FLOW_M3H), "1008");
        EXPECT_EQ(TextOf(dlg, IDC_SIDE1), "283");
    });
}

TEST(SizingDialog, WaterFromTheListGivesMillibarAndKeepsTheFocusInTheList)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        EnterDuctFlowExample(dlg);
        QComboBox* pMedium = Combo(dlg, IDC_MEDIUM);
        // Tab from the diameter reaches the medium list.
        QTest::mouseClick(Edit(dlg, IDC_DIAMETER), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A failed ASSERT leaves only this lambda and not the whole test body. It is used here
        // because the steps that follow make no sense with the focus elsewhere.
        ASSERT_EQ(FocusedId(dlg), IDC_MEDIUM);
        const QImage banner = Rendered(Control(dlg, IDC_BANNER));
        EXPECT_EQ(TextOf(dlg, IDC_DUCT_GRADIENT), "= 0.61 Pa/m") << "tabbing into a list calculates nothing";

        // Choosing an entry calculates without Enter. The new unit and the changed banner both
        // show it, and the focus stays in the list so that the arrow keys can go on.
        QTest::keyClick(pMedium, Qt::Key_Down);
        EXPECT_EQ(pMedium->currentText(), "Wasser");
        EXPECT_TRUE(TextOf(dlg, IDC_DUCT_GRADIENT).endsWith(" mbar/m")) << TextOf(dlg, IDC_DUCT_GRADIENT).toStdString();
        EXPECT_TRUE(TextOf(dlg, IDC_PIPE_GRADIENT).endsWith(" mbar/m")) << TextOf(dlg, IDC_PIPE_GRADIENT).toStdString();
        EXPECT_NE(Rendered(Control(dlg, IDC_BANNER)), banner);
        EXPECT_EQ(FocusedId(dlg), IDC_MEDIUM);

        // A rougher wall calculates at once, too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(FocusedId(dlg), IDC_MATERIAL);
        // Read after the change to water, so that the difference below comes from the wall alone
        // and not from the medium.
        const QString smoothGradient = TextOf(dlg, IDC_DUCT_GRADIENT);
        QTest::keyClick(Combo(dlg, IDC_MATERIAL), Qt::Key_Down);
        EXPECT_EQ(Combo(dlg, IDC_MATERIAL)->currentText(), "Beton, roh");
        EXPECT_NE(TextOf(dlg, IDC_DUCT_GRADIENT), smoothGradient);
        EXPECT_EQ(FocusedId(dlg), IDC_MATERIAL);
    });
}

// Tabbing into a list leaves the last field where it was: Enter there calculates and
// returns the focus to that field.
TEST(SizingDialog, EnterInAListReturnsTheFocusToTheLastField)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        TypeInto(dlg, IDC_SIDE2, "200");
        // Typed after side 2, which makes the flow the last field and so the one that gets the
        // focus back.
        TypeInto(dlg, IDC_FLOW_M3H, "1000");
        Control(dlg, IDC_MATERIAL)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(FocusedId(dlg), IDC_MATERIAL);
        PressEnter();
        // In the start mode at 3.5 m/s, 1000 m³/h is 0.2778 m³/s and needs 0.0794 m²; divided by
        // the 0.2 m of side 2 this gives 397 mm.
        EXPECT_EQ(TextOf(dlg, IDC_SIDE1), "397");
        EXPECT_EQ(FocusedId(dlg), IDC_FLOW_M3H);
        EXPECT_TRUE(HasWholeTextSelected(Edit(dlg, IDC_FLOW_M3H)));
    });
}

TEST(SizingDialog, EachRunShowsTheNextBannerPicture)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        QWidget* pBanner = Control(dlg, IDC_BANNER);
        // The dialog opens with picture 1, so the first Enter shows 2. After 5 the sequence wraps
        // to 1, and the final 2 shows that it carries on from there.
        for (const int nBanner : {2, 3, 4, 5, 1, 2})
        {
            PressEnter();
            EXPECT_EQ(Rendered(pBanner), BannerPicture(nBanner)) << "IDB_" << nBanner;
        }
    });
}

TEST(SizingDialog, TypingIntoAFieldCalculatesNothing)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        TypeInto(dlg, IDC_FLOW_M3H, "1000");
        TypeInto(dlg, IDC_VELOCITY, "4");
        // After a calculation 1000 m³/h would read 277.78 here, so the start text proves that
        // neither typing nor leaving the flow field started one.
        EXPECT_EQ(TextOf(dlg, IDC_FLOW_LS), "0.00");
        EXPECT_EQ(Rendered(Control(dlg, IDC_BANNER)), BannerPicture(1));
    });
}

TEST(SizingDialog, TabVisitsTheFieldsInTemplateOrderSkippingDisabledBoxesAndRadios)
{
    // Both lists begin with the control after the m³/h field and end with that field, so they
    // cover one full round. Read-only fields stay in the round; only the disabled box is left out,
    // which is the round-pipe box in this mode.
    const std::vector<int> dimensionsOrder = {IDC_FLOW_LS,     IDC_VELOCITY, IDC_SIDE1, IDC_SIDE2,
                                              IDC_DIAMETER,    IDC_MEDIUM,   IDC_MATERIAL,
                                              IDC_TEMPERATURE, IDC_CALC,     IDC_EXIT,  IDC_LITRES, IDC_FLOW_M3H};
    // Here the litres box is disabled and the round-pipe box takes its place. The list has to stay
    // as long as dimensionsOrder, whose length sets the number of Tab presses for both rounds.
    const std::vector<int> flowOrder = {IDC_FLOW_LS,     IDC_VELOCITY, IDC_SIDE1, IDC_SIDE2,
                                        IDC_DIAMETER,    IDC_MEDIUM,   IDC_MATERIAL,
                                        IDC_TEMPERATURE, IDC_CALC,     IDC_EXIT,  IDC_ROUND, IDC_FLOW_M3H};
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        const auto visit = [&] {
            std::vector<int> visited;
            for (std::size_t n = 0; n < dimensionsOrder.size(); ++n)
            {
                // The focus widget is asked for anew at each step, because every Tab moves it.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                visited.push_back(FocusedId(dlg));
            }
            return visited;
        };
        EXPECT_EQ(visit(), dimensionsOrder);
        QTest::mouseClick(Control(dlg, IDC_MODE_FLOW), Qt::LeftButton);
        // The click on the radio button ended the first round's position, so the second round is
        // started from the m³/h field again.
        QTest::mouseClick(Edit(dlg, IDC_FLOW_M3H), Qt::LeftButton);
        EXPECT_EQ(visit(), flowOrder);
    });
}

TEST(SizingDialog, ReadOnlyResultCanBeSelectedAndCopiedButNotTyped)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        QLineEdit* pFlowLs = Edit(dlg, IDC_FLOW_LS);
        QTest::mouseClick(pFlowLs, Qt::LeftButton);
        EXPECT_EQ(FocusedId(dlg), IDC_FLOW_LS);
        QTest::keyClick(pFlowLs, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(pFlowLs, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "0.00");
        // Everything is still selected at this point, so in an editable field these keys would
        // replace the text.
        QTest::keyClicks(pFlowLs, "12");
        EXPECT_EQ(pFlowLs->text(), "0.00");

        // The focus it took is where the next calculation returns.
        PressEnter();
        EXPECT_EQ(FocusedId(dlg), IDC_FLOW_LS);
        EXPECT_TRUE(HasWholeTextSelected(pFlowLs));
    });
}

TEST(SizingDialog, ScreenReadersHearEachResultWithItsCaption)
{
    struct Result
    {
        int nId;
        const char* text;
        const char* caption;
    };
    const Result results[] = {
        {IDC_DUCT_SIZE, "(400×200) mm", "Druckgefälle Kanal"},
        {IDC_DUCT_GRADIENT, "= 0.61 Pa/m", "Druckgefälle Kanal"},
        {IDC_SIDE_RATIO, "1:2.00", "Kanal-Seitenverhältnis"},
        {IDC_PIPE_SIZE, "Ø319 mm", "Druckgefälle Rohr"},
        {IDC_PIPE_GRADIENT, "= 0.49 Pa/m", "Druckgefälle Rohr"},
    };
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        EnterDuctFlowExample(dlg);
        for (const Result& result : results)
        {
            // A result's own text is its accessible name and the caption its description, so a
            // reader gives the value together with what it means. Size and gradient of the same
            // duct or pipe share one caption.
            QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(Control(dlg, result.nId));
            ASSERT_NE(pAccessible, nullptr) << result.nId;
            EXPECT_EQ(pAccessible->text(QAccessible::Name), QString::fromUtf8(result.text)) << result.nId;
            EXPECT_EQ(pAccessible->text(QAccessible::Description), QString::fromUtf8(result.caption)) << result.nId;
        }
    });
}
