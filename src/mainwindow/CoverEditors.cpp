// The Cover page: Front/Back and Load Picture.
#include "ChosenPicture.h"
#include "FileDialogs.h"
#include "Guarded.h"
#include "MsgBox.h"
#include "UndoHistory.h"
#include "WriteRefusals.h"
#include "frmMain.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {
QString frontCoverText() {
    return QCoreApplication::translate("clsDVD", "Front Cover");
}
QString backCoverText() {
    return QCoreApplication::translate("clsDVD", "Back Cover");
}
} // namespace

void frmMain::wireCoverPage() {
    connect(m_c.btnFrontBack, &QPushButton::clicked, this,
            guarded(this, &frmMain::btnFrontBack_Click));
    connect(m_c.btnLoadPicture, &QPushButton::clicked, this,
            guarded(this, &frmMain::btnLoadPicture_Click));
}

void frmMain::btnFrontBack_Click() {
    const QString side = m_c.pages.lblCover->text();
    if (side == frontCoverText())
        displayCover(false);
    else if (side == backCoverText())
        displayCover(true);
}

void frmMain::btnLoadPicture_Click() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.title = m_c.pages.lblCover->text();
    request.filter = tr("Pictures (*.jpg *.jpeg *.bmp *.png *.gif *.tif *.tiff *.webp);;"
                        "JPEG (*.jpg, *.jpeg) (*.jpg *.jpeg);;Bitmap Files (*.bmp) (*.bmp);;"
                        "PNG (*.png);;GIF (*.gif);;TIFF (*.tif, *.tiff) (*.tif *.tiff);;"
                        "WebP (*.webp)");
    const QString path = FileDialogs::ask(request).path;
    if (path.isEmpty())
        return;
    const QString side = m_c.pages.lblCover->text();
    if (side != frontCoverText() && side != backCoverText())
        return;
    const ChosenPicture picture = choosePicture(path);
    if (!picture.ok()) {
        MsgBox::show(picture.problem);
        return;
    }
    clsDVD& dvd = *m_global.currentDVD;
    const bool front = side == frontCoverText();
    UndoHistory::of(*this).pictureAboutToChange(dvd.lngID(), front);
    const WriteResult result = !picture.converted.isEmpty()
                                   ? dvd.storeCoverBytes(front, picture.converted)
                               : front ? dvd.imgFront(path)
                                       : dvd.imgBack(path);
    // Refused, the cover shown is still the one stored.
    if (storedOrShown(result, RetryBy::LoadingAgain)) {
        UndoHistory::of(*this).pictureChanged();
        displayCover(front);
    }
}
