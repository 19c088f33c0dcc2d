#pragma once

#include "platform/DialogTemplate.h"
#include "platform/native/ControlWindows.h"
#include "platform/native/NativeWindow.h"

#include <QDialog>
#include <QKeySequence>

#include <span>
#include <vector>

// A dialog window built from a template: its controls in creation order, sized and placed
// through the dialog font's metrics, in the template's tab order and stacking order.
class DialogWindow final : public QDialog, public NativeWindow, public NotificationSink
{
public:
    DialogWindow(const DialogTemplate& dialogTemplate, QWidget* pParent);

    QWidget& Widget() override { return *this; }
    void Notify(int nId, UINT nCode) override;

    NativeWindow* FindControl(int nId) const;
    const std::vector<NativeWindow*>& Controls() const { return m_controls; }
    // The focus to the first control that Tab reaches, an edit with its text selected.
    void FocusFirstTabStop();
    // Ends the dialog with a result; before the run has started it will not start.
    void End(int nResult);
    bool HasEnded() const { return m_bEnded; }
    // Beside the owner's window where the screen has room, never over it where the screen
    // holds both (see PlaceBesideOwner); the owner may move aside for it.
    void PlaceBeside(QWidget& owner);
    // The key sends its command to the window object while this window is active.
    void AddShortcut(const ACCEL& accel);

    // Escape and the close box ask the dialog's window object to cancel.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

private:
    void CreateControls(const DialogTemplate& dialogTemplate);
    void SetShortcuts(std::span<const ControlShortcut> shortcuts);
    void SetCaptions(std::span<const ControlCaption> captions);
    bool IsShortcut(const QKeyEvent& event) const;

    std::vector<NativeWindow*> m_controls;
    std::vector<QKeySequence> m_shortcuts;
    bool m_bEnded = false;
};
