#pragma once

#include <QString>

namespace caretide {

// The program's folder: where the executable is installed, with the report templates in its Reports
// folder. Windows build paths from it as they always did (programFolder() + "\\Reports\\Name.RPT").
QString programFolder();

// Points the program's folder elsewhere (tests, which run from another folder); empty restores it.
void setProgramFolder(const QString &folder);

} // namespace caretide
