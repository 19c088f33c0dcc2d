#pragma once

#include "platform/Dialog.h"

#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <ostream>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

// Failures show a QString as its text, not as its UTF-16 units.
void PrintTo(const QString& text, std::ostream* pOut);

// The result RunModal's dialog ends with when the body left it open.
inline constexpr int kLeftOpen = -2;

// How long a body may keep the dialog open before RunModal reports a failure and ends it.
inline constexpr int kSafetyMilliseconds = 30000;

// Runs the dialog modally and the body once it is shown and active, inside the modal loop;
// ends the dialog if the body left it open. Returns what DoModal returned.
int RunModal(CDialog& dlg, const std::function<void(QDialog&)>& body, int nSafetyMilliseconds = kSafetyMilliseconds);

// The Qt widget of a control of the dialog.
QWidget* Control(CWnd& dlg, int nId);
QLineEdit* Edit(CWnd& dlg, int nId);
QComboBox* Combo(CWnd& dlg, int nId);
QString TextOf(CWnd& dlg, int nId);

// Focus the edit with a click, select its text with the keyboard and type over it.
void TypeInto(CWnd& dlg, int nId, const QString& text);
void TypeText(QWidget* pWidget, const QString& text);
void PressEnter();
bool HasWholeTextSelected(const QLineEdit* pEdit);
// The identifier of the sizing dialog's control that has the focus, 0 if none has.
int FocusedId(CWnd& dlg);
QImage Rendered(QWidget* pWidget);
QImage ResourceImage(const QString& path);

// A message box that appeared while a MessageBoxCloser lived.
struct SeenMessageBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Records and closes (with Enter) every message box that opens while it lives.
class MessageBoxCloser
{
public:
    MessageBoxCloser();
    const std::vector<SeenMessageBox>& Seen() const { return m_seen; }

private:
    QTimer m_timer;
    std::vector<SeenMessageBox> m_seen;
};

// Chooses an entry of the pop-up menu that opens next, with the keyboard, and records its entries.
class MenuChooser
{
public:
    explicit MenuChooser(int nEntry);
    const QStringList& Entries() const { return m_entries; }

private:
    int m_nEntry;
    QTimer m_timer;
    QStringList m_entries;
};

// Answers every message box that opens while it lives with the given button, and records it.
class MessageBoxAnswerer
{
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer);
    const std::vector<SeenMessageBox>& Seen() const { return m_seen; }

private:
    QTimer m_timer;
    std::vector<SeenMessageBox> m_seen;
};

// The title message boxes carry: the executable's file name without extension.
QString ExpectedAppTitle();
