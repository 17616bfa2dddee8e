// Closing the collection and opening it anew, around a restore that puts
// another file in its place.
#include "MainWindow.h"

void MainWindow::closeCollection() {
    if (m_session.currentDisc)
        m_session.currentDisc->closeDisc();
    m_session.currentDisc.reset();
    m_session.collection.close();
}

// The lists and the tree are read from the file again, and nothing is open:
// the DVD shown before may not be in the file any more.
void MainWindow::reopenCollection() { loadCollection(m_session.location); }
