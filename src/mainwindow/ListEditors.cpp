// The lookup lists, the user review and the option buttons: they write on click.
#include "DiscTree.h"
#include "FindCommands.h"
#include "frmMain.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

void frmMain::wireLookupLists() {
    const struct {
        LookupBinding* list;
        const char* category;
    } lists[] = {{&m_c.pages.genre, "Genre"},
                 {&m_c.pages.region, "Region"},
                 {&m_c.pages.rating, "Rating"},
                 {&m_c.pages.caseType, ""},
                 {&m_c.pages.currentLocation, ""}};
    for (const auto& entry : lists) {
        LookupBinding* list = entry.list;
        const QString strCategory = QString::fromLatin1(entry.category);
        connect(list->combo, &QComboBox::currentIndexChanged, this,
                [this, list, strCategory] { lookupList_Click(*list, strCategory); });
    }
    // A pick stores its value even when the list already showed it: the list
    // is not brought up to date when another DVD is shown.
    connect(m_c.cboUserReview, &QComboBox::activated, this, &frmMain::cboUserReview_Click);
}

void frmMain::wireOptions() {
    for (QRadioButton* option : {m_c.pages.optDualLayer, m_c.pages.optDualSided, m_c.pages.optFlipper})
        connect(option, &QRadioButton::clicked, this, &frmMain::discFormat_Click);
    for (QRadioButton* option : {m_c.pages.optNTSC, m_c.pages.optPAL})
        connect(option, &QRadioButton::clicked, this, &frmMain::optNTSCPAL_Click);
}

void frmMain::lookupList_Click(LookupBinding& list, const QString& strCategory) {
    clsDVD& dvd = *m_global.objCurrentDVD;
    const int i = list.combo->currentIndex();
    const qint32 lngID = i < 0 ? 0 : list.ids->value(i + 1);
    if (&list == &m_c.pages.genre)
        dvd.setLngGenre(lngID);
    else if (&list == &m_c.pages.region)
        dvd.setLngRegion(lngID);
    else if (&list == &m_c.pages.rating)
        dvd.setLngRating(lngID);
    else if (&list == &m_c.pages.caseType)
        dvd.setLngCaseType(lngID);
    else
        dvd.setLngCurrentLocation(lngID);
    if (i >= 0 && !strCategory.isEmpty())
        m_findCommands->moveOpenNode(strCategory, list.combo->currentText());
}

void frmMain::cboUserReview_Click() {
    const int n = m_c.cboUserReview->currentText().toInt();
    for (int i = 0; i < 5; ++i)
        m_c.pages.picStar[size_t(i)]->setVisible(i < n);
    m_global.objCurrentDVD->setBytUserReview(quint8(n));
}

void frmMain::discFormat_Click() {
    clsDVD& dvd = *m_global.objCurrentDVD;
    if (m_c.pages.optDualLayer->isChecked())
        dvd.setBytDiscFormat(1);
    if (m_c.pages.optDualSided->isChecked())
        dvd.setBytDiscFormat(2);
    if (m_c.pages.optFlipper->isChecked())
        dvd.setBytDiscFormat(3);
}

void frmMain::optNTSCPAL_Click() { m_global.objCurrentDVD->setBlnNTSCPAL(m_c.pages.optNTSC->isChecked()); }
