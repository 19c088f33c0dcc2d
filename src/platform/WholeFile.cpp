#include "platform/WholeFile.h"

#include <QSaveFile>

std::string WriteWholeFile(const std::string& path, std::string_view bytes)
{
    QSaveFile file(QString::fromStdString(path));
    // Unbuffered, so that a short write (a full disk, a size limit) shows in what write returns:
    // Qt's buffer would take it for a success and put the cut file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString().toStdString();
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
    {
        const std::string error = file.errorString().toStdString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString().toStdString();
    return {};
}
