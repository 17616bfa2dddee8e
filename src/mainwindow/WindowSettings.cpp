/*
 * Stores the main window's geometry, its checked sort option and its selected tab with QSettings
 * under the Reelbox organisation and application, and reads them back at startup. save() writes
 * all three and has the pane splitter save its own state. rememberedSortOption, restorePage and
 * placeWindow each read one of the three values. keepOnScreen shrinks and moves the window so its
 * frame fits its screen's available area. The sort option is stored as its index in the fixed
 * four-option list built by sortOptions.
 */
#include "WindowSettings.h"

#include "PaneSplitter.h"
#include "MainWindow.h"

#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTabBar>

namespace {
const QString kGeometry = QStringLiteral("window/geometry");
const QString kSortOption = QStringLiteral("window/sortOption");
const QString kPage = QStringLiteral("window/page");

const QString kOrganisation = QStringLiteral("Reelbox");
const QString kApplication = QStringLiteral("Reelbox");

QList<QRadioButton*> sortOptions(const WindowControls& c) {
    return {c.noSortOption, c.genreSortOption, c.regionSortOption, c.ratingSortOption};
}
} // namespace

namespace WindowSettings {

QRadioButton* rememberedSortOption(MainWindow& window) {
    const QSettings stored(kOrganisation, kApplication);
    const QList<QRadioButton*> options = sortOptions(window.controls());
    // A missing key reads as 0 and an index outside 0 to 3 falls back to the first option, so
    // either way the no-sort option is chosen.
    return options.value(stored.value(kSortOption).toInt(), options.first());
}

void restorePage(MainWindow& window) {
    QTabBar* tabs = window.controls().pages.tabs;
    const QSettings stored(kOrganisation, kApplication);
    const int page = stored.value(kPage, 0).toInt();
    // Tab 0 is already selected, and an index past the last tab is ignored.
    if (page > 0 && page < tabs->count())
        tabs->setCurrentIndex(page);
}

void placeWindow(MainWindow& window) {
    const QSettings stored(kOrganisation, kApplication);
    // When there is no saved geometry or it cannot be applied, the window is centred on the
    // primary screen's available area.
    if (window.restoreGeometry(stored.value(kGeometry).toByteArray()))
        return;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(area.center() - window.rect().center());
}

void keepOnScreen(MainWindow& window) {
    if (window.isMaximized() || window.isFullScreen())
        return;
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // The frame is the outer size minus the client size; the client is shrunk so the frame
    // together with the client fits the area.
    const QSize frame = window.frameGeometry().size() - window.size();
    window.resize(window.size().boundedTo(area.size() - frame));
    const QRect outer = window.frameGeometry();
    QPoint place = outer.topLeft();
    // Example: an area 1920 wide starting at 0, a frame 800 wide and x 1500 give min(1500, 1920 -
    // 800) = 1120, which is then kept no smaller than the area's left edge.
    place.setX(qMax(area.left(), qMin(place.x(), area.right() + 1 - outer.width())));
    place.setY(qMax(area.top(), qMin(place.y(), area.bottom() + 1 - outer.height())));
    if (place != outer.topLeft())
        window.move(place);
}

void save(MainWindow& window) {
    QSettings stored(kOrganisation, kApplication);
    stored.setValue(kGeometry, window.saveGeometry());
    window.paneSplitter().save();
    const QList<QRadioButton*> options = sortOptions(window.controls());
    // Stores the index of the checked option; when none is checked, the earlier value is left as
    // it was.
    for (int i = 0; i < options.size(); ++i)
        if (options.at(i)->isChecked())
            stored.setValue(kSortOption, i);
    stored.setValue(kPage, window.controls().pages.tabs->currentIndex());
}

} // namespace WindowSettings
