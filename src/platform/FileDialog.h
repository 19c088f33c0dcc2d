#pragma once

#include "WindowTypes.h"

#include <string>
#include <vector>

class CWnd;

// The desktop's dialog for choosing a file to open or a name to save under. The filter is
// pairs of description and patterns, "CSV-Dateien (*.csv)|*.csv|Alle Dateien (*)|*||";
// patterns are separated by semicolons.
class CFileDialog
{
public:
    CFileDialog(BOOL bOpenFileDialog, const std::string& defaultExtension = {}, const std::string& fileName = {},
                const std::string& filter = {}, CWnd* pParentWnd = nullptr);

    // IDOK once a file was chosen, else IDCANCEL.
    int DoModal();
    std::string GetPathName() const { return m_strPathName; }

private:
    BOOL m_bOpenFileDialog;
    std::string m_strDefaultExtension;
    std::string m_strPathName;
    std::string m_strFilter;
    CWnd* m_pParentWnd;
};
