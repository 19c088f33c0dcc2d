#pragma once

#include "DialogTemplate.h"
#include "Wnd.h"

#include <array>
#include <span>

class CDataExchange;

// A dialog built from a template: modal, or modeless beside its owner.
class CDialog : public CWnd
{
public:
    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Builds the window, initialises it, runs until it ends, destroys it; the result is
    // what EndDialog was given, or -1 when no window could be made.
    int DoModal();
    void EndDialog(int nResult);
    // Builds the window modelessly, beside its owner, and initialises it; hidden until
    // ShowWindow. The owner's window takes it along when destroyed; without one, this object does.
    BOOL Create(CWnd* pParentWnd = nullptr);
    // While the dialog is active, each key of the table sends its command to the event table.
    void SetAccelerators(std::span<const ACCEL> table);
    // FALSE: record to controls. TRUE: controls to record; false when a validation failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // An unhandled command goes on to the application object.
    BOOL OnCmdMsg(int nId, UINT nCode) override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    static const EventMap kEventMap;
    const EventMap* GetEventMap() const override { return &kEventMap; }

private:
    static const std::array<EventEntry, 2> kEventEntries;

    const DialogTemplate& m_template;
    CWnd* m_pParentWnd;
    bool m_bModeless = false;
};
