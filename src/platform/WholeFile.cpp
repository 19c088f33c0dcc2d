#include "platform/WholeFile.h"

#include <QSaveFile>

std::string WriteWholeFile(const std::string& path, std::string_view bytes)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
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
