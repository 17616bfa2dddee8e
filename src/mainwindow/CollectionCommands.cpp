/*
 * Builds the File menu's collection commands and the status bar's path label. Every file chosen,
 * whether new, opened or recent, goes through switchTo, which asks the window to open it and shows
 * any refusal. Each command first calls validateFocusedEditor, and a false result leaves
 * everything as it was. The window calls showOpenCollection once a collection is open, which
 * updates the label, the recent list and the recent menu items together.
 */
#include "CollectionCommands.h"

#include "FileDialogs.h"
#include "FocusValidator.h"
#include "Guarded.h"
#include "MsgBox.h"
#include "PathLabel.h"
#include "SuppliedCollectionCopy.h"
#include "MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>

namespace {
QString collectionFilter() {
    return CollectionCommands::tr("Reelbox collections (*.mdb);;All files (*)");
}

// "&1 /home/me/films.mdb": the number is the access key; an "&" of the path is shown as such.
QString recentItemText(int number, const QString& file) {
    // Example: item 2 for "Tom & Jerry.mdb" becomes "&2 Tom && Jerry.mdb", so the menu shows one
    // literal ampersand and keeps 2 as the access key.
    QString path = QDir::toNativeSeparators(file);
    path.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(number).arg(path);
}
} // namespace

CollectionCommands::CollectionCommands(MainWindow& window, QMenu* fileMenu)
    : QObject(&window), m_window(window) {
    // The recent items are appended at the menu's end, below whatever the menu already holds.
    addOpenAndNew(fileMenu);
    addRecentItems(fileMenu);
    m_collectionFileLabel = new PathLabel(&window);
    m_collectionFileLabel->setObjectName(QStringLiteral("lblCollectionFile"));
    m_collectionFileLabel->setAccessibleName(tr("Collection file"));
    // A stretch of 1 lets the label take the spare width of the status bar.
    window.statusBar()->addPermanentWidget(m_collectionFileLabel, 1);
}

// New and Open Collection head the File menu, above the DVD commands.
void CollectionCommands::addOpenAndNew(QMenu* fileMenu) {
    // On an empty menu value(0) gives null, and both inserts below then append instead.
    QAction* first = fileMenu->actions().value(0);
    auto* newItem = new QAction(tr("New &Collection..."), fileMenu);
    newItem->setObjectName(QStringLiteral("mnuNewCollection"));
    auto* openItem = new QAction(tr("&Open Collection..."), fileMenu);
    openItem->setObjectName(QStringLiteral("mnuOpenCollection"));
    openItem->setShortcut(QKeySequence::Open);
    fileMenu->insertActions(first, {newItem, openItem});
    // Inserted before the old first item, the separator falls between the two new items and the
    // DVD commands.
    fileMenu->insertSeparator(first);
    connect(newItem, &QAction::triggered, this,
            guarded(this, &CollectionCommands::chooseNewCollection));
    connect(openItem, &QAction::triggered, this,
            guarded(this, &CollectionCommands::chooseCollectionToOpen));
}

void CollectionCommands::addRecentItems(QMenu* fileMenu) {
    // A file deleted since the list was shown is left out when the menu opens.
    connect(fileMenu, &QMenu::aboutToShow, this,
            guarded(this, &CollectionCommands::refreshRecentItems));
    m_recentSeparator = fileMenu->addSeparator();
    // The slots are created once; refreshRecentItems only changes their text, data and visibility,
    // so each connection keeps its index.
    for (int i = 0; i < RecentCollections::kMaximum; ++i) {
        QAction* item = fileMenu->addAction(QString());
        item->setObjectName(QStringLiteral("mnuRecentCollection%1").arg(i + 1));
        item->setVisible(false);
        connect(item, &QAction::triggered, this,
                guarded([this, i] { openRecentCollection(i); }));
        m_recentItems[i] = item;
    }
}

void CollectionCommands::showOpenCollection(const QString& file) {
    m_collectionFileLabel->setPath(file);
    RecentCollections::add(file);
    // Refreshing here shows the new order at once, not only on the menu's next aboutToShow.
    refreshRecentItems();
}

void CollectionCommands::refreshRecentItems() {
    const QStringList files = RecentCollections::files();
    // With no recent files the separator is hidden too, so the menu does not end in a bare
    // separator.
    m_recentSeparator->setVisible(!files.isEmpty());
    for (int i = 0; i < RecentCollections::kMaximum; ++i) {
        QAction* item = m_recentItems[i];
        item->setVisible(i < files.size());
        item->setText(i < files.size() ? recentItemText(i + 1, files[i]) : QString());
        // The data holds the plain path, not the escaped text; past the list's end value(i) gives
        // an empty string.
        item->setData(files.value(i));
    }
}

void CollectionCommands::chooseCollectionToOpen() {
    if (!m_window.focusValidator().validateFocusedEditor())
        return;
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.title = tr("Open Collection");
    // The dialog starts in the folder of the collection now open.
    request.initialName = QFileInfo(m_window.global().location.databaseFile).absolutePath();
    request.filter = collectionFilter();
    const QString file = FileDialogs::ask(request).path;
    // An empty path means the dialog was cancelled.
    if (!file.isEmpty())
        switchTo(file);
}

void CollectionCommands::chooseNewCollection() {
    if (!m_window.focusValidator().validateFocusedEditor())
        return;
    const QString file = askNewCollectionFile();
    if (file.isEmpty())
        return;
    // The file is made before anything is switched, so a failure leaves the open collection in
    // place.
    const QString problem = makeNewCollection(file);
    if (!problem.isEmpty()) {
        MsgBox::show(problem);
        return;
    }
    switchTo(file);
}

// The file for a new collection, with the usual extension when none was
// typed. The dialog offers no replacing: a name already taken is refused and
// the dialog shown again.
QString CollectionCommands::askNewCollectionFile() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = tr("New Collection");
    request.initialName = QFileInfo(m_window.global().location.databaseFile)
                              .absoluteDir()
                              .filePath(tr("New Collection.mdb"));
    request.filter = collectionFilter();
    // The dialog does not ask about replacing; the loop below refuses an existing name instead.
    request.confirmOverwrite = false;
    for (;;) {
        QString fileName = FileDialogs::ask(request).path;
        // Example: "Films" becomes "Films.mdb", while "films.db" keeps its own suffix; the
        // existence check runs after this, so "Films" is refused when "Films.mdb" exists.
        if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty())
            fileName += QStringLiteral(".mdb");
        // A cancelled dialog gives an empty name, returned as it is.
        if (fileName.isEmpty() || !QFileInfo::exists(fileName))
            return fileName;
        MsgBox::show(tr("%1 already exists. A new collection never replaces a file: choose "
                        "another name.")
                         .arg(QDir::toNativeSeparators(fileName)));
        // The dialog reopens on the refused name, ready to be edited.
        request.initialName = fileName;
    }
}

void CollectionCommands::openRecentCollection(int index) {
    if (!m_window.focusValidator().validateFocusedEditor())
        return;
    const QString file = m_recentItems[index]->data().toString();
    // isFile is also false when a folder now stands at the path, so that entry is dropped as well.
    if (!QFileInfo(file).isFile()) {
        RecentCollections::remove(file);
        refreshRecentItems();
        MsgBox::show(tr("The collection %1 no longer exists. It has been taken off the list of "
                        "recent collections.")
                         .arg(QDir::toNativeSeparators(file)));
        return;
    }
    switchTo(file);
}

void CollectionCommands::switchTo(const QString& file) {
    CollectionLocation location = m_window.global().location;
    // Only the file changes; the location's other fields come from the collection now open. A
    // relative path is made absolute against the current folder.
    location.databaseFile = QFileInfo(file).absoluteFilePath();
    const CollectionResult result = m_window.openCollection(location);
    // A refused file was never loaded, and a load that failed brought the previous collection
    // back, so the window still shows a collection.
    if (!result.ok())
        MsgBox::show(result.errorMessage);
}
