#include "CollectionLocation.h"
#include "CommandLine.h"
#include "FatalError.h"
#include "ReelboxApplication.h"
#include "StartUp.h"
#include "Translations.h"
#include "MainWindow.h"

int main(int argc, char** argv) {
    identifyProgram();
    // Help and version are answered before any window system is needed.
    const CommandLine early = CommandLine::parse(CommandLine::arguments(argc, argv));
    if (early.outcome() == CommandLine::Outcome::Print)
        return early.print();
    ReelboxApplication app(argc, argv);
    installTranslations(app);
    // The application has taken Qt's own options (-style, ...) out of the list.
    const CommandLine commandLine = CommandLine::parse(QCoreApplication::arguments());
    if (commandLine.outcome() != CommandLine::Outcome::Run)
        return commandLine.print();
    std::unique_ptr<MainWindow> window = startProgram(CollectionPlaces::forExecutable(
        QCoreApplication::applicationDirPath(), commandLine.collectionFile()));
    if (!window)
        return 1;
    showProgram(*window);
    return app.exec();
}
