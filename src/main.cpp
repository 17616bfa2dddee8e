#include "FatalError.h"
#include "StartUp.h"
#include "WindowSettings.h"
#include "frmMain.h"

int main(int argc, char** argv) {
    ReelboxApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Reelbox"));
    std::unique_ptr<frmMain> window = startProgram(QCoreApplication::applicationDirPath());
    if (!window)
        return 1;
    WindowSettings::placeWindow(*window);
    window->show();
    WindowSettings::keepOnScreen(*window);
    return app.exec();
}
