#pragma once

#include <QString>
#include <memory>

class frmMain;

// Opens the main window on the collection in the program folder. A failure
// is reported as every uncaught failure is, and gives no window.
std::unique_ptr<frmMain> startProgram(const QString& strProgramFolder);
