#include "GuiTestSupport.h"

#include "dialog/SizingTemplate.h"
#include "platform/native/NativeWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
constexpr int kPollMilliseconds = 20;
constexpr int kMostNestedBoxes = 8;

// A box left open by a failing test runs a loop of its own that would outlive the dialog's.
void CloseBoxesAbove(const QWidget* pDialog)
{
    for (int n = 0; n < kMostNestedBoxes; ++n)
    {
        QWidget* pModal = QApplication::activeModalWidget();
        if (pModal == nullptr || pModal == pDialog)
            return;
        if (auto* pBox = qobject_cast<QDialog*>(pModal))
            pBox->reject();
        else
            pModal->close();
    }
}
} // namespace

void PrintTo(const QString& text, std::ostream* pOut)
{
    *pOut << '"' << text.toStdString() << '"';
}

int RunModal(CDialog& dlg, const std::function<void(QDialog&)>& body, int nSafetyMilliseconds)
{
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [&dlg] {
        ADD_FAILURE() << "the dialog was still open after the safety time";
        CloseBoxesAbove(WidgetOf(dlg.GetSafeHwnd()));
        dlg.EndDialog(kLeftOpen);
    });
    QTimer::singleShot(0, [&] {
        safety.start(nSafetyMilliseconds);
        auto* pDialog = qobject_cast<QDialog*>(WidgetOf(dlg.GetSafeHwnd()));
        if (pDialog == nullptr)
        {
            ADD_FAILURE() << "no dialog window while the dialog runs";
            return;
        }
        pDialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(pDialog));
        body(*pDialog);
        if (dlg.GetSafeHwnd() != nullptr && pDialog->isVisible())
            dlg.EndDialog(kLeftOpen);
    });
    return dlg.DoModal();
}

QWidget* Control(CWnd& dlg, int nId)
{
    CWnd* pControl = dlg.GetDlgItem(nId);
    return pControl != nullptr ? WidgetOf(pControl->GetSafeHwnd()) : nullptr;
}

QLineEdit* Edit(CWnd& dlg, int nId)
{
    return qobject_cast<QLineEdit*>(Control(dlg, nId));
}

QComboBox* Combo(CWnd& dlg, int nId)
{
    return qobject_cast<QComboBox*>(Control(dlg, nId));
}

QString TextOf(CWnd& dlg, int nId)
{
    return QString::fromStdString(dlg.GetDlgItem(nId)->GetWindowText());
}

void TypeInto(CWnd& dlg, int nId, const QString& text)
{
    QLineEdit* pEdit = Edit(dlg, nId);
    QTest::mouseClick(pEdit, Qt::LeftButton);
    QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
    TypeText(pEdit, text);
}

void TypeText(QWidget* pWidget, const QString& text)
{
    // One key per character, also for characters that QTest's ASCII keys do not have.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, pWidget, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
}

void PressEnter()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

bool HasWholeTextSelected(const QLineEdit* pEdit)
{
    return pEdit->hasSelectedText() && pEdit->selectedText() == pEdit->text();
}

int FocusedId(CWnd& dlg)
{
    for (const ControlTemplate& control : kSizingTemplate.controls)
    {
        if (control.nId != IDC_STATIC && Control(dlg, control.nId) == QApplication::focusWidget())
            return control.nId;
    }
    return 0;
}

QImage Rendered(QWidget* pWidget)
{
    return pWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage ResourceImage(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

MessageBoxCloser::MessageBoxCloser()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (pBox == nullptr || !pBox->isVisible())
            return;
        m_seen.push_back({pBox->windowTitle(), pBox->text(), pBox->icon()});
        QTest::keyClick(pBox, Qt::Key_Return);
    });
    m_timer.start(kPollMilliseconds);
}

MenuChooser::MenuChooser(int nEntry) : m_nEntry(nEntry)
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (pMenu == nullptr || !pMenu->isVisible())
            return;
        m_timer.stop();
        for (const QAction* pAction : pMenu->actions())
            m_entries.push_back(pAction->text());
        for (int i = 0; i <= m_nEntry; ++i)
            QTest::keyClick(pMenu, Qt::Key_Down);
        QTest::keyClick(pMenu, Qt::Key_Return);
    });
    m_timer.start(kPollMilliseconds);
}

MessageBoxAnswerer::MessageBoxAnswerer(QMessageBox::StandardButton answer)
{
    QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (pBox == nullptr || !pBox->isVisible() || pBox->button(answer) == nullptr)
            return;
        m_seen.push_back({pBox->windowTitle(), pBox->text(), pBox->icon()});
        QTest::mouseClick(pBox->button(answer), Qt::LeftButton);
    });
    m_timer.start(kPollMilliseconds);
}

QString ExpectedAppTitle()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}
