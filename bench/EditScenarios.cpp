// Edits of an open DVD: a text written through to the file, a move to another
// genre, and the Cover page of a DVD with a very large front picture.
#include "BenchClock.h"
#include "CollectionGenerator.h"
#include "DiscTree.h"
#include "FileDialogs.h"
#include "PaintWatch.h"
#include "ProgramUnderTest.h"
#include "Scenario.h"
#include "ScenarioReport.h"
#include "fillTree.h"
#include "MainWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <algorithm>
#include <sqlite3.h>

namespace {
constexpr int kEdits = 1000;

bool openDVDAt(ProgramUnderTest& program, double fraction) {
    TreeNode* node = program.dvdNodeAt(fraction);
    if (!node) {
        ScenarioReport::error(QStringLiteral("the collection is empty"));
        return false;
    }
    program.revealNode(node);
    program.clickNode(node);
    program.settle(program.window().controls().pages.titleEdit);
    return program.window().global().currentDisc->id() > 0;
}

// Puts the picture file's bytes into a DVD's front cover through a connection
// of the bench's own, as another program would.
bool storeFrontCover(const ScenarioContext& context, qint32 id, const QString& picturePath) {
    QFile picture(picturePath);
    if (!picture.open(QIODevice::ReadOnly)) {
        ScenarioReport::error(QStringLiteral("cannot read ") + picturePath);
        return false;
    }
    const QByteArray bytes = picture.readAll();
    const QByteArray path =
        QDir(context.folderPath).filePath(QStringLiteral("Reelbox.mdb")).toUtf8();
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, "UPDATE Discs SET binFrontImage=? WHERE lngID=?", -1, &stmt,
                                nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_blob(stmt, 1, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
        sqlite3_bind_int(stmt, 2, id);
        rc = sqlite3_step(stmt) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
    }
    if (rc != SQLITE_OK)
        ScenarioReport::error(QString::fromUtf8(sqlite3_errmsg(db)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}
} // namespace

// A thousand studio names written through the open DVD, each until it has
// reached the file: the median and the worst.
int runStudioEdits(const ScenarioContext& context) {
    ProgramUnderTest program(context);
    if (!program.start() || !openDVDAt(program, 0.4))
        return 1;
    CurrentDisc& dvd = *program.window().global().currentDisc;
    const DiscColumn& studioColumn = discColumn(&DiscValues::studio);
    std::vector<double> times;
    times.reserve(kEdits);
    for (int i = 0; i < kEdits; ++i) {
        const QString studio = QStringLiteral("Studio Édition %1").arg(i);
        const qint64 beforeNs = monotonicNs();
        dvd.setField(studioColumn, studio);
        times.push_back(millisecondsBetween(beforeNs, monotonicNs()));
    }
    std::sort(times.begin(), times.end());
    ScenarioReport::value("ms", times[times.size() / 2]);
    ScenarioReport::value("worst_ms", times.back());
    return program.succeeded() ? 0 : 1;
}

// In the genre view, a DVD halfway down is given the next genre in its list.
int runGenreMove(const ScenarioContext& context) {
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    WindowControls& c = program.window().controls();
    c.genreSortOption->click();
    program.settle(c.tree->viewport());
    if (!openDVDAt(program, 0.5))
        return 1;
    QComboBox* genreList = c.pages.genre.combo;
    const int other = (genreList->currentIndex() + 1) % genreList->count();
    const qint32 genreBefore = program.window().global().currentDisc->genre();
    PaintWatch watch(c.tree->viewport());
    const qint64 beforeNs = monotonicNs();
    genreList->setCurrentIndex(other);
    ScenarioReport::milliseconds("ms", beforeNs, monotonicNs());
    reportUntilIdle(watch, "idle_ms", beforeNs);
    if (program.window().global().currentDisc->genre() == genreBefore)
        ScenarioReport::error(QStringLiteral("the genre did not change"));
    return program.succeeded() ? 0 : 1;
}

// The Cover page of a DVD whose front cover is a picture of about 5 MB.
int runLargeCover(const ScenarioContext& context) {
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    WindowControls& c = program.window().controls();
    TreeNode* node = program.dvdNodeAt(0.25);
    if (!node)
        return 1;
    const qint32 id = node->id;
    if (!storeFrontCover(context, id,
                         QDir(context.dataFolder).filePath(QStringLiteral("cover-5mb.jpg"))))
        return 1;
    c.pages.tabs->setCurrentIndex(1);
    program.settle(c.pages.coverImage);
    program.revealNode(node);
    PaintWatch watch(c.pages.coverImage);
    const qint64 beforeNs = monotonicNs();
    program.clickNode(node);
    ScenarioReport::milliseconds("ms", beforeNs, monotonicNs());
    reportUntilIdle(watch, "idle_ms", beforeNs);
    if (c.pages.coverImage->pixmap().isNull())
        ScenarioReport::error(QStringLiteral("the large cover is not shown"));
    return program.succeeded() ? 0 : 1;
}

// Load Picture of a 50 MB JPEG as the front cover of a DVD on the Cover page,
// timed until the picture is stored and shown.
int runStoreHugeCover(const ScenarioContext& context) {
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    WindowControls& c = program.window().controls();
    TreeNode* node = program.dvdNodeAt(0.75);
    if (!node)
        return 1;
    program.revealNode(node);
    program.clickNode(node);
    c.pages.tabs->setCurrentIndex(1);
    program.settle(c.pages.coverImage);
    const QString picturePath = hugeCoverPath(context.dataFolder);
    FileDialogs::setHandler([&picturePath](const FileDialogRequest&) {
        return FileDialogAnswer{picturePath, {}};
    });
    PaintWatch watch(c.pages.coverImage);
    const qint64 beforeNs = monotonicNs();
    c.loadPictureButton->click();
    ScenarioReport::milliseconds("ms", beforeNs, monotonicNs());
    reportUntilIdle(watch, "idle_ms", beforeNs);
    FileDialogs::setHandler(nullptr);
    if (c.pages.coverImage->pixmap().isNull())
        ScenarioReport::error(QStringLiteral("the stored cover is not shown"));
    return program.succeeded() ? 0 : 1;
}
