#include "platform/FileDialog.h"

#include "platform/Wnd.h"
#include "platform/native/NativeWindow.h"

#include <QFileDialog>

namespace
{
// "Text|*.csv;*.txt|...||" as Qt writes it: "Text (*.csv *.txt);;...".
QString QtFilter(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split(u'|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        filters.push_back(parts[i].contains(u'(') ? parts[i] : parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}
} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const std::string& defaultExtension, const std::string& fileName,
                         const std::string& filter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_strDefaultExtension(defaultExtension), m_strPathName(fileName),
      m_strFilter(filter), m_pParentWnd(pParentWnd)
{
}

int CFileDialog::DoModal()
{
    QFileDialog dialog(WidgetOf(m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr));
    dialog.setAcceptMode(m_bOpenFileDialog != FALSE ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpenFileDialog != FALSE ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(QtFilter(m_strFilter));
    dialog.setDefaultSuffix(QString::fromStdString(m_strDefaultExtension));
    if (!m_strPathName.empty())
        dialog.selectFile(QString::fromStdString(m_strPathName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    m_strPathName = dialog.selectedFiles().front().toStdString();
    return IDOK;
}
