#include "StartUp.h"

#include "FatalError.h"
#include "frmMain.h"

std::unique_ptr<frmMain> startProgram(const QString& strProgramFolder) {
    try {
        return std::make_unique<frmMain>(strProgramFolder);
    } catch (const std::exception& error) {
        FatalError::report(error);
        return nullptr;
    }
}
