// DVD > Read from Disc... on an image of ten title sets: the time from the
// read's start to the list of fields shown, and the longest pause of the
// window's event loop meanwhile. The images are made once into the data
// folder by the script the tests use, with Debian's ffmpeg, dvdauthor and
// genisoimage.
#include "BenchClock.h"
#include "DialogSeam.h"
#include "PauseWatch.h"
#include "ProgramUnderTest.h"
#include "ReadDiscDialog.h"
#include "Scenario.h"
#include "ScenarioReport.h"
#include "MainWindow.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace {
const QString kScript = QStringLiteral("tests/disc/make-dvd-images.sh");

// The image, made when the data folder has none yet; empty on failure.
QString tenTitleSets(const QString& dataFolder) {
    const QString folder = QDir(dataFolder).filePath(QStringLiteral("dvd-images"));
    const QString image = QDir(folder).filePath(QStringLiteral("ten-sets.iso"));
    if (QFileInfo::exists(image))
        return image;
    if (!QFileInfo::exists(kScript)) {
        ScenarioReport::error(QStringLiteral("run from the source folder: %1 is missing").arg(kScript));
        return QString();
    }
    if (QProcess::execute(QStringLiteral("bash"), {kScript, folder}) != 0 || !QFileInfo::exists(image)) {
        ScenarioReport::error(QStringLiteral("%1 made no image").arg(kScript));
        return QString();
    }
    return image;
}

} // namespace

int runReadDisc(const ScenarioContext& context) {
    const QString image = tenTitleSets(context.dataFolder);
    if (image.isEmpty())
        return 1;
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    MainWindow& window = program.window();
    if (!program.openDvdAt(0.5))
        return 1;
    bool listed = false;
    DialogSeam::setHandler([&](QDialog& dialog) {
        dialog.show();
        (void)QTest::qWaitForWindowExposed(&dialog);
        auto* pages = dialog.findChild<QStackedWidget*>();
        QEventLoop shown;
        QObject::connect(pages, &QStackedWidget::currentChanged, &shown, [&](int page) {
            if (page != 1)
                shown.quit();
        });
        QTimer::singleShot(10000, &shown, &QEventLoop::quit);
        PauseWatch pauses;
        const qint64 beforeNs = monotonicNs();
        static_cast<ReadDiscDialog&>(dialog).readPath(image);
        shown.exec();
        ScenarioReport::milliseconds("ms", beforeNs, monotonicNs());
        listed = pages->currentIndex() == 2;
        ScenarioReport::value("pause_ms", pauses.longestMs());
        return int(QDialog::Rejected);
    });
    window.findChild<QAction*>(QStringLiteral("mnuReadFromDisc"))->trigger();
    DialogSeam::setHandler({});
    if (!listed)
        ScenarioReport::error(QStringLiteral("the read listed no fields"));
    return program.succeeded() ? 0 : 1;
}
