// The Cover page: Front/Back, Load Picture and the summary.
#include "FileDialogs.h"
#include "FocusValidator.h"
#include "MsgBox.h"
#include "PictureFileCheck.h"
#include "frmMain.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
const QString kFront = QStringLiteral("Front Cover");
const QString kBack = QStringLiteral("Back Cover");
} // namespace

void frmMain::wireCoverPage() {
    connect(m_c.btnFrontBack, &QPushButton::clicked, this, &frmMain::btnFrontBack_Click);
    connect(m_c.btnLoadPicture, &QPushButton::clicked, this, &frmMain::btnLoadPicture_Click);
    // The summary is always accepted; it is stored as the focus leaves the box.
    m_validator->registerEditor(m_c.pages.txtSummary, [this] {
        txtSummary_Validate();
        return true;
    });
}

void frmMain::btnFrontBack_Click() {
    const QString strSide = m_c.pages.lblCover->text();
    if (strSide == kFront)
        m_global.objCurrentDVD->displayCover(m_c.pages, false);
    else if (strSide == kBack)
        m_global.objCurrentDVD->displayCover(m_c.pages, true);
}

void frmMain::btnLoadPicture_Click() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.strTitle = m_c.pages.lblCover->text();
    request.strFilter = QStringLiteral("JPEG (*.jpg, *.jpeg) (*.jpg *.jpeg);;Bitmap Files (*.bmp) (*.bmp)");
    const QString strPath = FileDialogs::ask(request).strPath;
    if (strPath.isEmpty())
        return;
    const QString strSide = m_c.pages.lblCover->text();
    if (strSide != kFront && strSide != kBack)
        return;
    const QString strProblem = pictureFileProblem(strPath);
    if (!strProblem.isEmpty()) {
        MsgBox::show(QStringLiteral("The picture \"%1\" was not stored: %2.")
                         .arg(QDir::toNativeSeparators(strPath), strProblem));
        return;
    }
    clsDVD& dvd = *m_global.objCurrentDVD;
    if (strSide == kFront) {
        dvd.imgFront(strPath);
        dvd.displayCover(m_c.pages, true);
    } else {
        dvd.imgBack(strPath);
        dvd.displayCover(m_c.pages, false);
    }
}

void frmMain::txtSummary_Validate() { m_global.objCurrentDVD->setMemSummary(m_c.pages.txtSummary->toPlainText()); }
