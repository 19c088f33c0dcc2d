// The dialog as its template builds it and as the first data exchange leaves it.
#include "GuiTestSupport.h"

#include "dialog/SizingDlg.h"
#include "dialog/ControlIds.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QHelpEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>

#include <gtest/gtest.h>

namespace
{
// Stops after the framework's own initialisation: the constructor's values, exchanged once.
class FirstExchangeDlg : public CSizingDlg
{
protected:
    // Naming CDialog passes over the initialisation of CSizingDlg, so neither its start values nor
    // a first calculation fill the controls.
    BOOL OnInitDialog() override { return CDialog::OnInitDialog(); }
};

// What a screen reader says for a control: the caption that labels it, or its own name.
QString SpokenName(QWidget* pWidget)
{
    QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pWidget);
    // An empty name makes the caller's comparison fail with the control's number instead of
    // crashing the run.
    if (pAccessible == nullptr)
        return {};
    // Asks for the widgets that label this one. Edit fields and lists take their name from such a
    // caption; a control without one falls back to its own accessible name.
    const auto labels = pAccessible->relations(QAccessible::Label);
    return labels.isEmpty() ? pAccessible->text(QAccessible::Name) : labels.front().first->text(QAccessible::Name);
}

// Also true for classes derived from TWidget, so a specialised label still counts as a QLabel. A
// null widget gives false.
template <class TWidget>
bool IsA(QWidget* pWidget)
{
    return qobject_cast<TWidget*>(pWidget) != nullptr;
}

constexpr int kEditIds[] = {IDC_FLOW_M3H, IDC_FLOW_LS,  IDC_VELOCITY,   IDC_SIDE1,
                            IDC_SIDE2,    IDC_DIAMETER, IDC_TEMPERATURE};
// Kept apart from the edit fields because these are labels, which could show text from the
// template before a calculation fills them.
constexpr int kResultIds[] = {IDC_DUCT_SIZE, IDC_DUCT_GRADIENT, IDC_PIPE_SIZE, IDC_PIPE_GRADIENT, IDC_SIDE_RATIO};
} // namespace

// Opens the dialog with only the framework's exchange done. Any text or check mark found here
// would come from the template or the constructor and not from the start values.
TEST(SizingTemplate, FirstExchangeLeavesEveryFieldEmptyAndNothingChecked)
{
    FirstExchangeDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        for (const int nId : kEditIds)
            EXPECT_EQ(TextOf(dlg, nId), "") << nId;
        for (const int nId : kResultIds)
            EXPECT_EQ(TextOf(dlg, nId), "") << "result " << nId << " shows its placeholder";
        for (const int nId : {IDC_MODE_FLOW, IDC_MODE_VELOCITY, IDC_MODE_DIMENSIONS, IDC_ROUND, IDC_LITRES})
            EXPECT_FALSE(qobject_cast<QAbstractButton*>(Control(dlg, nId))->isChecked()) << nId;
    });
}

TEST(SizingTemplate, EachIdentifierIsTheRightKindOfControl)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        for (const int nId : kEditIds)
            EXPECT_TRUE(IsA<QLineEdit>(Control(dlg, nId))) << nId;
        for (const int nId : {IDC_MEDIUM, IDC_MATERIAL})
        {
            // An ASSERT, because the next line uses the control as a combo box.
            ASSERT_TRUE(IsA<QComboBox>(Control(dlg, nId))) << nId;
            // The lists offer fixed entries only, so the selected index always stands for a known
            // medium or wall.
            EXPECT_FALSE(Combo(dlg, nId)->isEditable()) << nId;
        }
        for (const int nId : {IDC_MODE_FLOW, IDC_MODE_VELOCITY, IDC_MODE_DIMENSIONS})
            EXPECT_TRUE(IsA<QRadioButton>(Control(dlg, nId))) << nId;
        for (const int nId : {IDC_ROUND, IDC_LITRES})
            EXPECT_TRUE(IsA<QCheckBox>(Control(dlg, nId))) << nId;
        for (const int nId : kResultIds)
            EXPECT_TRUE(IsA<QLabel>(Control(dlg, nId))) << nId;
        for (const int nId : {IDC_LBL_FLOW_M3H, IDC_LBL_FLOW_LS, IDC_LBL_VELOCITY, IDC_LBL_SIDE1, IDC_LBL_SIDE2,
                              IDC_LBL_DIAMETER, IDC_BANNER})
            EXPECT_TRUE(IsA<QLabel>(Control(dlg, nId))) << nId;

        auto* pCalc = qobject_cast<QPushButton*>(Control(dlg, IDC_CALC));
        auto* pExit = qobject_cast<QPushButton*>(Control(dlg, IDC_EXIT));
        ASSERT_NE(pCalc, nullptr);
        ASSERT_NE(pExit, nullptr);
        // Enter in a field triggers the default button, so this has to be the calculating one and
        // never the one that ends the program.
        EXPECT_TRUE(pCalc->isDefault());
        EXPECT_FALSE(pExit->isDefault());
        EXPECT_EQ(pExit->text(), "Talvoro beenden");
    });
}

TEST(SizingTemplate, FixedSizeFromDialogUnitsWithTitleAndNoMinimiseOrMaximise)
{
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "Talvoro");
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
        // DejaVu Sans 8 pt gives 7 × 13 pixels per 4 × 8 units, rounded to the nearest pixel.
        EXPECT_EQ(window.size(), QSize(529, 260));
        // Positions scale in the same way as the window, where 160 units of height give 160 × 13 /
        // 8 = 260 pixels and 302 units of width give 302 × 7 / 4 = 528.5, rounded to 529. Another
        // font or font size changes all these numbers.
        EXPECT_EQ(Control(dlg, IDC_FLOW_M3H)->geometry(), QRect(103, 16, 81, 20));
        EXPECT_EQ(Control(dlg, IDC_EXIT)->geometry(), QRect(273, 234, 245, 20));
    });
}

TEST(SizingTemplate, ScreenReadersNameEveryFieldListAndSwitch)
{
    struct Named
    {
        int nId;
        const char* name;
    };
    // The names are compared whole, units included, because a reader's user has no other way to
    // tell the two flow fields apart.
    const Named names[] = {
        {IDC_FLOW_M3H, "Volumenstrom [m³/h]"},
        {IDC_FLOW_LS, "Volumenstrom [l/s]"},
        {IDC_VELOCITY, "Geschwindigkeit [m/s]"},
        {IDC_SIDE1, "Kanalseite 1 [mm]"},
        {IDC_SIDE2, "Kanalseite 2 [mm]"},
        {IDC_DIAMETER, "Durchmesser [mm]"},
        {IDC_TEMPERATURE, "Temperatur des Mediums [°C]"},
        {IDC_MEDIUM, "Medium"},
        {IDC_MATERIAL, "Rohrart"},
        {IDC_MODE_FLOW, "Volumenstrom berechnen"},
        {IDC_MODE_VELOCITY, "Geschwindigkeit berechnen"},
        {IDC_MODE_DIMENSIONS, "Kanalseite 1 und Durchmesser berechnen"},
        {IDC_LITRES, "Volumenstrom in l/s eingeben"},
        {IDC_ROUND, "Rundrohr mit Durchmesser statt Kanal"},
    };
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        for (const Named& named : names)
            EXPECT_EQ(SpokenName(Control(dlg, named.nId)), QString::fromUtf8(named.name)) << named.nId;
    });
}

TEST(SizingTemplate, ScreenReadersHearEachSwitchsShortcutAndTheBannersPurpose)
{
    struct Described
    {
        int nId;
        const char* description;
    };
    // The key is expected in the description and not in the name, so a reader can say what the
    // switch does first. The keys have to match those that the shortcuts really use.
    const Described shortcuts[] = {
        {IDC_MODE_FLOW, "Tastenkürzel Alt+1"}, {IDC_MODE_VELOCITY, "Tastenkürzel Alt+2"},
        {IDC_MODE_DIMENSIONS, "Tastenkürzel Alt+3"}, {IDC_LITRES, "Tastenkürzel Alt+L"},
        {IDC_ROUND, "Tastenkürzel Alt+R"},
    };
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        for (const Described& described : shortcuts)
        {
            QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(Control(dlg, described.nId));
            ASSERT_NE(pAccessible, nullptr) << described.nId;
            EXPECT_EQ(pAccessible->text(QAccessible::Description), QString::fromUtf8(described.description))
                << described.nId;
        }
        // The banner is a picture without text, so its purpose has to come from the accessible
        // name.
        EXPECT_EQ(SpokenName(Control(dlg, IDC_BANNER)), "Webseite des Herstellers öffnen");
    });
}

TEST(SizingTemplate, EachSwitchShowsItsMeaningAndKeyUnderTheMouse)
{
    struct Tipped
    {
        int nId;
        const char* tip;
    };
    const Tipped tips[] = {
        {IDC_MODE_FLOW, "Volumenstrom berechnen (Alt+1)"},
        {IDC_MODE_VELOCITY, "Geschwindigkeit berechnen (Alt+2)"},
        {IDC_MODE_DIMENSIONS, "Kanalseite 1 und Durchmesser berechnen (Alt+3)"},
        {IDC_LITRES, "Volumenstrom in l/s eingeben (Alt+L)"},
        {IDC_ROUND, "Rundrohr mit Durchmesser statt Kanal (Alt+R)"},
    };
    CSizingDlg dlg;
    RunModal(dlg, [&](QDialog&) {
        for (const Tipped& tipped : tips)
        {
            QWidget* pSwitch = Control(dlg, tipped.nId);
            const QPoint centre = pSwitch->rect().center();
            // Sends the tooltip request directly, so the test needs neither a real pointer nor the
            // hover delay. The event takes the same point twice, once relative to the switch and
            // once on the screen.
            QHelpEvent hover(QEvent::ToolTip, centre, pSwitch->mapToGlobal(centre));
            QApplication::sendEvent(pSwitch, &hover);
            EXPECT_TRUE(QToolTip::isVisible()) << tipped.nId;
            // Each switch has a different text, so this also tells its tip from one left over from
            // the switch before.
            EXPECT_EQ(QToolTip::text(), QString::fromUtf8(tipped.tip)) << tipped.nId;
            // Asks the tip to close before the next switch is tried.
            QToolTip::hideText();
        }
        // The other controls have captions of their own and no tip.
        for (const int nId : {IDC_FLOW_M3H, IDC_CALC, IDC_EXIT, IDC_MEDIUM})
            EXPECT_EQ(Control(dlg, nId)->toolTip(), QString()) << nId;
    });
}
