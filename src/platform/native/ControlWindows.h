#pragma once

#include "platform/GdiObjects.h"
#include "platform/native/NativeWindow.h"
#include "platform/native/TypingLimitValidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Tab stops only where the template says WS_TABSTOP; the mouse can focus any control that takes focus.
Qt::FocusPolicy FocusPolicyOf(DWORD dwStyle);

// Where a control reports what the user did: its dialog.
class NotificationSink
{
public:
    virtual void Notify(int nId, UINT nCode) = 0;

protected:
    ~NotificationSink() = default;
};

class EditWindow final : public QLineEdit, public NativeWindow
{
public:
    EditWindow(QWidget* pParent, NotificationSink& sink, int nId, DWORD dwStyle);

    QWidget& Widget() override { return *this; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string Text() override;
    // Text set by the program is never cut by the typing limit.
    void SetText(const std::string& text) override;

protected:
    void focusInEvent(QFocusEvent* pEvent) override;

private:
    EditStart Start() const;

    NotificationSink& m_sink;
    TypingLimitValidator m_limit;
};

class ComboWindow final : public QComboBox, public NativeWindow
{
public:
    ComboWindow(QWidget* pParent, NotificationSink& sink, int nId, DWORD dwStyle);

    QWidget& Widget() override { return *this; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string Text() override;

private:
    // The selection the user last saw, so that only a change reports.
    int m_nSelection = -1;
};

// Push buttons, radio buttons and check boxes report a click; the latter two have a check state.
template <class TButton>
class ButtonWindow final : public TButton, public NativeWindow
{
public:
    ButtonWindow(QWidget* pParent, NotificationSink& sink, int nId, DWORD dwStyle);

    QWidget& Widget() override { return *this; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string Text() override;
    void SetText(const std::string& text) override;

protected:
    void focusInEvent(QFocusEvent* pEvent) override;
};

// A static control: text or a bitmap. Before painting it asks its window object for the
// font, the text colour and the background brush; with SS_NOTIFY it takes clicks and
// answers cursor requests, without it the mouse reaches the dialog beneath.
class StaticWindow final : public QLabel, public NativeWindow
{
public:
    StaticWindow(QWidget* pParent, int nId, DWORD dwStyle, bool bBitmap);

    QWidget& Widget() override { return *this; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string Text() override;
    void SetText(const std::string& text) override;

protected:
    void OnStyleChanged() override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;

private:
    void AnswerCursorRequest();

    bool m_bBitmap;
    HBITMAP m_hBitmap = nullptr;
};

class GroupWindow final : public QGroupBox, public NativeWindow
{
public:
    GroupWindow(QWidget* pParent, int nId, DWORD dwStyle);

    QWidget& Widget() override { return *this; }
};
