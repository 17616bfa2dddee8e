// The Cover page: Front/Back, Load Picture and the summary.
#include "ChosenPicture.h"
#include "FileDialogs.h"
#include "FocusValidator.h"
#include "Guarded.h"
#include "MsgBox.h"
#include "UndoHistory.h"
#include "WriteRefusals.h"
#include "frmMain.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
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
    // The summary is stored as the focus leaves the box; only the file can refuse it.
    m_validator->registerEditor(m_c.pages.txtSummary, [this] {
        txtSummary_Validate();
        return storedOrShown(m_global.objCurrentDVD->lastWrite(), RetryBy::LeavingTheBox);
    });
}

void frmMain::btnFrontBack_Click() {
    const QString strSide = m_c.pages.lblCover->text();
    if (strSide == frontCoverText())
        m_global.objCurrentDVD->displayCover(m_c.pages, false);
    else if (strSide == backCoverText())
        m_global.objCurrentDVD->displayCover(m_c.pages, true);
}

void frmMain::btnLoadPicture_Click() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.strTitle = m_c.pages.lblCover->text();
    request.strFilter = tr("Pictures (*.jpg *.jpeg *.bmp *.png *.gif *.tif *.tiff *.webp);;"
                           "JPEG (*.jpg, *.jpeg) (*.jpg *.jpeg);;Bitmap Files (*.bmp) (*.bmp);;"
                           "PNG (*.png);;GIF (*.gif);;TIFF (*.tif, *.tiff) (*.tif *.tiff);;"
                           "WebP (*.webp)");
    const QString strPath = FileDialogs::ask(request).strPath;
    if (strPath.isEmpty())
        return;
    const QString strSide = m_c.pages.lblCover->text();
    if (strSide != frontCoverText() && strSide != backCoverText())
        return;
    const ChosenPicture picture = choosePicture(strPath);
    if (!picture.ok()) {
        MsgBox::show(picture.problem);
        return;
    }
    clsDVD& dvd = *m_global.objCurrentDVD;
    const bool blnFront = strSide == frontCoverText();
    UndoHistory::of(*this).pictureAboutToChange(dvd.lngID(), blnFront);
    const WriteResult result = !picture.converted.isEmpty()
                                   ? dvd.storeCoverBytes(blnFront, picture.converted)
                               : blnFront ? dvd.imgFront(strPath)
                                          : dvd.imgBack(strPath);
    // Refused, the cover shown is still the one stored.
    if (storedOrShown(result, RetryBy::LoadingAgain)) {
        UndoHistory::of(*this).pictureChanged();
        dvd.displayCover(m_c.pages, blnFront);
    }
}

void frmMain::txtSummary_Validate() {
    m_global.objCurrentDVD->setMemSummary(m_c.pages.txtSummary->toPlainText());
}
