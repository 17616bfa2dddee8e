// The lookup lists, the user review and the option buttons: they write on click.
#include "DiscTree.h"
#include "FindCommands.h"
#include "Guarded.h"
#include "WriteRefusals.h"
#include "frmMain.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

// Each lookup list is paired with the category word that its click passes on. Case type and
// current location have an empty word, which lookupList_Click takes as no call to moveOpenNode.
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
        // The word is copied into a QString that the lambda holds by value, so nothing points back
        // into this local table after the loop.
        const QString categoryWord = QString::fromLatin1(entry.category);
        connect(list->combo, &QComboBox::currentIndexChanged, this,
                guarded([this, list, categoryWord] { lookupList_Click(*list, categoryWord); }));
    }
    // A pick stores its value even when the list already showed it: the list
    // is not brought up to date when another DVD is shown.
    connect(m_c.cboUserReview, &QComboBox::activated, this,
            guarded(this, &frmMain::cboUserReview_Click));
}

void frmMain::wireOptions() {
    // The three disc format options share one slot, which reads all of them anew on each click.
    for (QRadioButton* option :
         {m_c.pages.optDualLayer, m_c.pages.optDualSided, m_c.pages.optFlipper})
        connect(option, &QRadioButton::clicked, this, guarded(this, &frmMain::discFormat_Click));
    for (QRadioButton* option : {m_c.pages.optNTSC, m_c.pages.optPAL})
        connect(option, &QRadioButton::clicked, this, guarded(this, &frmMain::optNTSCPAL_Click));
}

void frmMain::lookupList_Click(LookupBinding& list, const QString& category) {
    clsDVD& dvd = *m_global.currentDVD;
    const int i = list.combo->currentIndex();
    // The ids list is read one place past the combo row, so row 0 reads ids entry 1. With no
    // selection (i = -1) the id is 0.
    const qint32 lngID = i < 0 ? 0 : list.ids->value(i + 1);
    // The setter is chosen by the binding's address; any list other than genre, region, rating and
    // case type falls through to current location.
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
    // A refused write puts the stored choice back in the list and skips moveOpenNode.
    if (!storedOrShown(dvd.lastWrite(), RetryBy::ChangingAgain)) {
        showStoredList(list);
        return;
    }
    if (i >= 0 && !category.isEmpty())
        m_findCommands->moveOpenNode(category, list.combo->currentText());
}

void frmMain::cboUserReview_Click() {
    clsDVD& dvd = *m_global.currentDVD;
    // The review is the shown text read as a number; text that toInt cannot read gives 0.
    dvd.setBytUserReview(quint8(m_c.cboUserReview->currentText().toInt()));
    if (!storedOrShown(dvd.lastWrite(), RetryBy::ChangingAgain))
        showStoredReview(m_c.cboUserReview, dvd.bytUserReview());
    // The stars follow the DVD's review: a review of 3 shows stars 0, 1 and 2 and hides stars 3
    // and 4.
    for (int i = 0; i < 5; ++i)
        m_c.pages.picStar[size_t(i)]->setVisible(i < dvd.bytUserReview());
}

void frmMain::discFormat_Click() {
    clsDVD& dvd = *m_global.currentDVD;
    const DiscPages& p = m_c.pages;
    // Each checked option writes its own code: Dual Layer 1, Dual Sided 2, Flipper 3. With none
    // checked, no setter runs.
    if (p.optDualLayer->isChecked())
        dvd.setBytDiscFormat(1);
    if (p.optDualSided->isChecked())
        dvd.setBytDiscFormat(2);
    if (p.optFlipper->isChecked())
        dvd.setBytDiscFormat(3);
    if (storedOrShown(dvd.lastWrite(), RetryBy::ChangingAgain))
        return;
    QRadioButton* const formats[] = {nullptr, p.optDualLayer, p.optDualSided, p.optFlipper};
    // The stored code indexes formats, so code 2 picks optDualSided, while code 0 or any code
    // above 3 passes nullptr.
    showStoredOption({p.optDualLayer, p.optDualSided, p.optFlipper},
                     dvd.bytDiscFormat() <= 3 ? formats[dvd.bytDiscFormat()] : nullptr);
}

void frmMain::optNTSCPAL_Click() {
    clsDVD& dvd = *m_global.currentDVD;
    const DiscPages& p = m_c.pages;
    // NTSC checked stores true; PAL checked stores false.
    dvd.setBlnNTSCPAL(p.optNTSC->isChecked());
    if (!storedOrShown(dvd.lastWrite(), RetryBy::ChangingAgain))
        showStoredOption({p.optNTSC, p.optPAL}, dvd.blnNTSCPAL() ? p.optNTSC : p.optPAL);
}

// The list shows the stored choice again after a refused write.
void frmMain::showStoredList(const LookupBinding& list) {
    const clsDVD& dvd = *m_global.currentDVD;
    const DiscPages& p = m_c.pages;
    // This is the same address chain as in lookupList_Click, so each list reads back the field it
    // writes.
    const qint32 storedID = &list == &p.genre      ? dvd.lngGenre()
                            : &list == &p.region   ? dvd.lngRegion()
                            : &list == &p.rating   ? dvd.lngRating()
                            : &list == &p.caseType ? dvd.lngCaseType()
                                                   : dvd.lngCurrentLocation();
    showStoredLookup(list, storedID);
}
