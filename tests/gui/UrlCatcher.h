#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <vector>

// Takes the place of the desktop's handler for one scheme while it lives.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    explicit UrlCatcher(const QString& scheme);
    ~UrlCatcher() override;

    const std::vector<QUrl>& Opened() const { return m_opened; }

public slots:
    void Open(const QUrl& url);

private:
    QString m_scheme;
    std::vector<QUrl> m_opened;
};
