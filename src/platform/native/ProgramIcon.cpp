#include "platform/native/ProgramIcon.h"

#include "platform/native/GdiObjectsImpl.h"

#include <QDir>
#include <QIconEngine>

#include <algorithm>
#include <optional>
#include <utility>

namespace
{
// Icon groups of the program, by number.
constexpr const char* kIconResources = ":/icon";

// The pictures of the lowest-numbered group; listing them decodes nothing.
QStringList IconFiles()
{
    const QDir groups(kIconResources);
    QStringList names = groups.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (names.isEmpty())
        return {};
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    const QDir group(groups.filePath(names.front()));
    QStringList files;
    for (const QString& file : group.entryList(QDir::Files))
        files.push_back(group.filePath(file));
    return files;
}

// Answers every request from an icon of the files that it decodes on the first request.
class DeferredIconEngine final : public QIconEngine
{
public:
    explicit DeferredIconEngine(QStringList files) : m_files(std::move(files)) {}

    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("talvoro.deferred"); }
    // Checking for an icon is no request for its pictures.
    bool isNull() override { return m_icon ? m_icon->isNull() : m_files.isEmpty(); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().availableSizes(mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Loaded().pixmap(size, scale, mode, state);
    }
    void paint(QPainter* pPainter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Loaded().paint(pPainter, rect, Qt::AlignCenter, mode, state);
    }

private:
    DeferredIconEngine(const DeferredIconEngine&) = default;

    const QIcon& Loaded()
    {
        if (!m_icon)
        {
            m_icon.emplace();
            for (const QString& file : m_files)
                m_icon->addPixmap(LoadResourcePicture(file));
        }
        return *m_icon;
    }

    QStringList m_files;
    std::optional<QIcon> m_icon;
};
} // namespace

QIcon ProgramIcon()
{
    QStringList files = IconFiles();
    if (files.isEmpty())
        return {};
    return QIcon(new DeferredIconEngine(std::move(files)));
}
