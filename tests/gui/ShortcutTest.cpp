// The mode radio buttons and the two check boxes from the keyboard alone.
#include "GuiTestSupport.h"

#include "dialog/SizingDlg.h"
#include "dialog/ControlIds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{
struct Shortcut
{
    int nId;
    Qt::Key key;
};
constexpr Shortcut kShortcuts[] = {
    {IDC_MODE_FLOW, Qt::Key_1}, {IDC_MODE_VELOCITY, Qt::Key_2}, {IDC_MODE_DIMENSIONS, Qt::Key_3},
    {IDC_LITRES, Qt::Key_L},    {IDC_ROUND, Qt::Key_R},
};
// Longer than Qt shows a button pressed before a shortcut's click.
constexpr int kClickAnimationMilliseconds = 300;
constexpr int kClickWaitMilliseconds = 5000;

Qt::Key KeyOf(int nId)
{
    for (const Shortcut& shortcut : kShortcuts)
    {
        if (shortcut.nId == nId)
            return shortcut.key;
    }
    return Qt::Key_unknown;
}

QAbstractButton* Button(CWnd& dlg, int nId)
{
    return qobject_cast<QAbstractButton*>(Control(dlg, nId));
}

// Presses the control's shortcut where the focus is and waits for the click it makes.
bool PressShortcut(CWnd& dlg, int nId)
{
    QSignalSpy clicks(Button(dlg, nId), &QAbstractButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), KeyOf(nId), Qt::AltModifier);
    return !clicks.isEmpty() || clicks.wait(kClickWaitMilliseconds);
}

constexpr std::array<int, 5> kSwitchIds = {IDC_MODE_FLOW, IDC_MODE_VELOCITY, IDC_MODE_DIMENSIONS, IDC_LITRES,
                                           IDC_ROUND};
constexpr std::array<int, 7> kEditIds = {IDC_FLOW_M3H, IDC_FLOW_LS,  IDC_VELOCITY,   IDC_SIDE1,
                                         IDC_SIDE2,    IDC_DIAMETER, IDC_TEMPERATURE};

// Everything a click on a switch can change.
struct SwitchState
{
    std::vector<bool> checked;
    std::vector<bool> enabled;
    std::vector<bool> readOnly;
    std::vector<QString> texts;
    QString button;
    int nFocusedId = 0;

    bool operator==(const SwitchState&) const = default;
};

SwitchState StateOf(CWnd& dlg)
{
    SwitchState state;
    for (const int nId : kSwitchIds)
    {
        state.checked.push_back(Button(dlg, nId)->isChecked());
        state.enabled.push_back(Button(dlg, nId)->isEnabled());
    }
    for (const int nId : kEditIds)
    {
        state.readOnly.push_back(Edit(dlg, nId)->isReadOnly());
        state.texts.push_back(TextOf(dlg, nId));
    }
    state.button = TextOf(dlg, IDC_CALC);
    state.nFocusedId = FocusedId(dlg);
    return state;
}

// Every switch once enabled, both boxes on and off, and a mode chosen again.
constexpr int kSteps[] = {IDC_MODE_FLOW, IDC_ROUND,     IDC_MODE_VELOCITY, IDC_LITRES,   IDC_MODE_DIMENSIONS,
                          IDC_LITRES,    IDC_MODE_FLOW, IDC_ROUND,         IDC_MODE_FLOW};

std::vector<SwitchState> StatesAfterEachStep(const std::function<void(CSizingDlg&, int)>& step)
{
    std::vector<SwitchState> states;
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        TypeInto(dlg, IDC_SIDE2, "250");
        for (const int nId : kSteps)
        {
            step(dlg, nId);
            states.push_back(StateOf(dlg));
        }
    });
    return states;
}
} // namespace

// A screen reader announces the control that the focus moves to, and so the new mode.
TEST(Shortcut, EachActsExactlyLikeAClickOnItsControlFocusIncluded)
{
    const std::vector<SwitchState> clicked =
        StatesAfterEachStep([](CSizingDlg& dlg, int nId) { QTest::mouseClick(Control(dlg, nId), Qt::LeftButton); });
    const std::vector<SwitchState> pressed = StatesAfterEachStep(
        [](CSizingDlg& dlg, int nId) { EXPECT_TRUE(PressShortcut(dlg, nId)) << "no click from the shortcut of " << nId; });
    ASSERT_EQ(pressed.size(), clicked.size());
    for (std::size_t i = 0; i < pressed.size(); ++i)
        EXPECT_TRUE(pressed[i] == clicked[i]) << "after step " << i + 1 << ", the shortcut of " << kSteps[i];
}

TEST(Shortcut, OfADisabledBoxDoesNothingWhereverTheFocusIs)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        // The start mode disables the round-pipe box; its key must not type into the field.
        ASSERT_FALSE(Control(dlg, IDC_ROUND)->isEnabled());
        const SwitchState before = StateOf(dlg);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        QTest::qWait(kClickAnimationMilliseconds);
        EXPECT_TRUE(StateOf(dlg) == before);
        EXPECT_EQ(FocusedId(dlg), IDC_FLOW_M3H);

        // ModeFlow disables the l/s box; in the medium list its key must not pick "Luft".
        ASSERT_TRUE(PressShortcut(dlg, IDC_MODE_FLOW));
        QComboBox* pMedium = Combo(dlg, IDC_MEDIUM);
        pMedium->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pMedium, Qt::Key_End);
        ASSERT_EQ(pMedium->currentText(), "Wasser");
        const SwitchState inFlowMode = StateOf(dlg);
        QTest::keyClick(pMedium, Qt::Key_L, Qt::AltModifier);
        QTest::qWait(kClickAnimationMilliseconds);
        EXPECT_EQ(pMedium->currentText(), "Wasser");
        EXPECT_TRUE(StateOf(dlg) == inFlowMode);
    });
}
