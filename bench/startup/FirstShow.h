#pragma once

#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <functional>

// Calls a function once the dialog has been painted for the first time, from the event loop.
class FirstShow : public QObject
{
public:
    FirstShow(QDialog& dialog, std::function<void()> onShown) : m_onShown(std::move(onShown))
    {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint && m_onShown)
        {
            pWatched->removeEventFilter(this);
            QTimer::singleShot(0, std::exchange(m_onShown, nullptr));
        }
        return false;
    }

private:
    std::function<void()> m_onShown;
};
