#include "platform/native/GermanQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace
{
// Qt's translation of its own texts; on Debian from the package qt6-translations-l10n.
constexpr const char* kQtGermanTexts = "qtbase_de";
} // namespace

void LoadGermanQtTexts(QCoreApplication& application)
{
    auto* pTranslator = new QTranslator(&application);
    if (pTranslator->load(QString::fromLatin1(kQtGermanTexts), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(pTranslator);
    else
        delete pTranslator;
}
