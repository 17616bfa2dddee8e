#include "FatalError.h"
#include "StartUp.h"
#include "frmMain.h"

#include <QScreen>

int main(int argc, char** argv) {
    ReelboxApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Reelbox"));
    std::unique_ptr<frmMain> window = startProgram(QCoreApplication::applicationDirPath());
    if (!window)
        return 1;
    window->move(window->screen()->availableGeometry().center() - window->rect().center());
    window->show();
    return app.exec();
}
