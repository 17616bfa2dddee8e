#pragma once

#include "DvdReadResult.h"
#include "ReadDiscContext.h"

#include <QDialog>

class DiscFieldTable;
class DiscReading;
class DiscSourceList;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// DVD > Read from Disc... and Add from Disc...: choose a drive, an image or a
// VIDEO_TS folder, read it off the window's thread, then choose the fields to
// write. The dialog writes nothing itself; its caller writes what was chosen.
class ReadDiscDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { ReadInto, AddNew };
    enum class Outcome { Cancelled, Apply, OpenKnown };

    ReadDiscDialog(Mode mode, ReadDiscContext context, QWidget* parent = nullptr);

    // Starts reading a drive, an image or a folder, as choosing it does.
    void readPath(const QString& path);

    Outcome outcome() const { return m_outcome; }
    QVector<DvdFieldProposal> chosenFields() const;
    // The title to give a new DVD (Add from Disc).
    QString title() const;
    QByteArray discId() const { return m_result.facts.discId; }
    qint32 knownDiscId() const { return m_known ? m_known->id : 0; }

protected:
    void reject() override;

private:
    QWidget* makeSourcePage();
    QWidget* makeReadingPage();
    QWidget* makeResultPage();
    void chooseImage();
    void chooseFolder();
    void readChosenDrive();
    void showProgress(int done, int total);
    void showResult(const DvdReadResult& result);
    QString summary() const;
    void finish(Outcome outcome);
    bool titleAccepted() const;

    Mode m_mode;
    ReadDiscContext m_context;
    DiscReading* m_reading = nullptr;
    QStackedWidget* m_pages = nullptr;
    DiscSourceList* m_drives = nullptr;
    QPushButton* m_read = nullptr;
    QLabel* m_readingText = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_knownText = nullptr;
    QPushButton* m_openKnown = nullptr;
    QLineEdit* m_title = nullptr;
    DiscFieldTable* m_fields = nullptr;
    QString m_path;
    DvdReadResult m_result;
    std::optional<ReadDiscContext::KnownDisc> m_known;
    Outcome m_outcome = Outcome::Cancelled;
};
