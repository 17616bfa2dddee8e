// The Cover page: Front/Back and Load Picture.
#include "ChosenPicture.h"
#include "FileDialogs.h"
#include "Guarded.h"
#include "MsgBox.h"
#include "UndoHistory.h"
#include "WriteRefusals.h"
#include "MainWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {
// The side shown is read back from the caption and compared with these two translations; a caption
// matching neither makes toggleFrontBack and loadPicture do nothing.
QString frontCoverText() {
    return QCoreApplication::translate("CurrentDisc", "Front Cover");
}
QString backCoverText() {
    return QCoreApplication::translate("CurrentDisc", "Back Cover");
}
} // namespace

void MainWindow::wireCoverPage() {
    connect(m_c.frontBackButton, &QPushButton::clicked, this,
            guarded(this, &MainWindow::toggleFrontBack));
    connect(m_c.loadPictureButton, &QPushButton::clicked, this,
            guarded(this, &MainWindow::loadPicture));
}

void MainWindow::toggleFrontBack() {
    const QString side = m_c.pages.coverCaption->text();
    // While the front is shown, showCover(false) turns to the back, and the other way round.
    if (side == frontCoverText())
        showCover(false);
    else if (side == backCoverText())
        showCover(true);
}

void MainWindow::loadPicture() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    // The dialog is titled after the side being loaded.
    request.title = m_c.pages.coverCaption->text();
    request.filter = tr("Pictures (*.jpg *.jpeg *.bmp *.png *.gif *.tif *.tiff *.webp);;"
                        "JPEG (*.jpg, *.jpeg) (*.jpg *.jpeg);;Bitmap Files (*.bmp) (*.bmp);;"
                        "PNG (*.png);;GIF (*.gif);;TIFF (*.tif, *.tiff) (*.tif *.tiff);;"
                        "WebP (*.webp)");
    const QString path = FileDialogs::ask(request).path;
    if (path.isEmpty())
        return;
    const QString side = m_c.pages.coverCaption->text();
    // The caption is read again after the dialog closes; if it no longer names a side, nothing is
    // stored.
    if (side != frontCoverText() && side != backCoverText())
        return;
    // When choosePicture returns converted bytes, those are stored; otherwise the chosen file's
    // path is passed to the setter for that side.
    const ChosenPicture picture = choosePicture(path);
    if (!picture.ok()) {
        MsgBox::show(picture.problem);
        return;
    }
    CurrentDisc& dvd = *m_session.currentDisc;
    const bool front = side == frontCoverText();
    // The write goes through the undo history with the DVD's id and side, so the load can be
    // undone.
    const WriteResult result = UndoHistory::of(*this).loadPicture(dvd.id(), front, [&] {
        return !picture.converted.isEmpty() ? dvd.storeCoverBytes(front, picture.converted)
               : front                      ? dvd.setFrontCover(path)
                                            : dvd.setBackCover(path);
    });
    // Refused, the cover shown is still the one stored.
    if (storedOrShown(result, RetryBy::LoadingAgain))
        showCover(front);
}
