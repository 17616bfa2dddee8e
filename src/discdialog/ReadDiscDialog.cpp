/*
 * Drives a three-page dialog: page 0 chooses a source, page 1 shows the read's progress and page 2
 * shows its result. readPath() moves to page 1 and starts DiscReading; showProgress and showResult
 * are driven by its signals. A failed read goes back to page 0 with a message, while a successful
 * one fills page 2 through the context's propose, knownDisc, caption and valueText callbacks.
 * Apply, Open That DVD and Cancel each record an Outcome, which the caller reads after the dialog
 * closes, together with chosenFields, title and discId.
 */
#include "ReadDiscDialog.h"

#include "DiscColumns.h"
#include "DiscFieldTable.h"
#include "DiscReading.h"
#include "DiscSourceList.h"
#include "DvdProposal.h"
#include "FileDialogs.h"
#include "MsgBox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

ReadDiscDialog::ReadDiscDialog(Mode mode, ReadDiscContext context, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_context(std::move(context)), m_reading(new DiscReading(this)) {
    setObjectName(QStringLiteral("ReadDiscDialog"));
    setWindowTitle(mode == Mode::AddNew ? tr("Add from Disc") : tr("Read from Disc"));
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(makeSourcePage());
    m_pages->addWidget(makeReadingPage());
    m_pages->addWidget(makeResultPage());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    connect(m_reading, &DiscReading::progressed, this, &ReadDiscDialog::showProgress);
    connect(m_reading, &DiscReading::finished, this, &ReadDiscDialog::showResult);
    // The pages exist by now, so m_drives and m_read are set; Read starts enabled only when
    // refill() selected a drive holding a DVD.
    m_drives->refill();
    m_read->setEnabled(!m_drives->chosenDevice().isEmpty());
    resize(560, 460);
}

QWidget* ReadDiscDialog::makeSourcePage() {
    auto* page = new QWidget(this);
    auto* intro = new QLabel(tr("Choose the &drive to read, or an image or a VIDEO_TS folder:"), page);
    m_drives = new DiscSourceList(page);
    intro->setBuddy(m_drives);
    auto* other = button(tr("&Image or Folder..."), "cmdImageOrFolder", page);
    auto* menu = new QMenu(other);
    menu->addAction(tr("Image &File..."), this, &ReadDiscDialog::chooseImage);
    menu->addAction(tr("VIDEO_TS &Folder..."), this, &ReadDiscDialog::chooseFolder);
    other->setMenu(menu);
    m_read = button(tr("&Read"), "cmdRead", page);
    m_read->setDefault(true);
    auto* cancel = button(tr("Cancel"), "cmdCancel", page);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(other);
    buttons->addStretch();
    buttons->addWidget(m_read);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(intro);
    layout->addWidget(m_drives);
    layout->addLayout(buttons);
    connect(m_read, &QPushButton::clicked, this, &ReadDiscDialog::readChosenDrive);
    // Activating a disabled item reads nothing, because chosenDevice() is empty for it.
    connect(m_drives, &QListWidget::itemActivated, this, &ReadDiscDialog::readChosenDrive);
    connect(m_drives, &QListWidget::itemSelectionChanged, this,
            [this] { m_read->setEnabled(!m_drives->chosenDevice().isEmpty()); });
    connect(cancel, &QPushButton::clicked, this, &ReadDiscDialog::reject);
    return page;
}

QWidget* ReadDiscDialog::makeReadingPage() {
    auto* page = new QWidget(this);
    m_readingText = new QLabel(page);
    m_readingText->setObjectName(QStringLiteral("lblReading"));
    m_readingText->setWordWrap(true);
    m_progress = new QProgressBar(page);
    m_progress->setObjectName(QStringLiteral("prgReading"));
    m_progress->setAccessibleName(tr("Reading progress"));
    auto* cancel = button(tr("Cancel"), "cmdCancelReading", page);
    // The Enter that starts a read from the drive list must not reach it.
    cancel->setAutoDefault(false);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    layout->addWidget(m_readingText);
    layout->addWidget(m_progress);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    layout->addStretch();
    connect(cancel, &QPushButton::clicked, this, [this] {
        // The dialog goes back to the source page; anything the cancelled read reports later is
        // dropped by DiscReading.
        m_reading->cancel();
        m_pages->setCurrentIndex(0);
    });
    return page;
}

QWidget* ReadDiscDialog::makeResultPage() {
    auto* page = new QWidget(this);
    m_summary = new QLabel(page);
    m_summary->setObjectName(QStringLiteral("lblDiscSummary"));
    m_summary->setWordWrap(true);
    m_knownText = new QLabel(page);
    m_knownText->setObjectName(QStringLiteral("lblKnownDisc"));
    m_knownText->setWordWrap(true);
    m_openKnown = button(tr("&Open That DVD"), "cmdOpenKnown", page);
    m_title = new QLineEdit(page);
    m_title->setObjectName(QStringLiteral("txtDiscTitle"));
    m_title->setAccessibleName(tr("Title"));
    m_title->setMaxLength(mostTitleCharacters());
    auto* titleRow = new QFormLayout;
    titleRow->addRow(tr("&Title:"), m_title);
    m_fields = new DiscFieldTable(page);
    auto* fieldsLabel = new QLabel(tr("&Fields to write (ticked):"), page);
    fieldsLabel->setBuddy(m_fields);
    auto* buttons = new QDialogButtonBox(page);
    auto* apply = buttons->addButton(m_mode == Mode::AddNew ? tr("&Add") : tr("&Apply"), QDialogButtonBox::AcceptRole);
    apply->setObjectName(QStringLiteral("cmdApply"));
    apply->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancelResult"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_summary);
    layout->addWidget(m_knownText);
    layout->addWidget(m_openKnown, 0, Qt::AlignLeft);
    layout->addLayout(titleRow);
    layout->addWidget(fieldsLabel);
    layout->addWidget(m_fields);
    layout->addWidget(buttons);
    if (m_mode != Mode::AddNew)
        titleRow->itemAt(0, QFormLayout::LabelRole)->widget()->hide(), m_title->hide();
    connect(m_openKnown, &QPushButton::clicked, this, [this] { finish(Outcome::OpenKnown); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { finish(Outcome::Apply); });
    connect(buttons, &QDialogButtonBox::rejected, this, &ReadDiscDialog::reject);
    return page;
}

void ReadDiscDialog::chooseImage() {
    FileDialogRequest request;
    request.title = tr("Read a DVD Image");
    request.filter = tr("DVD images (*.iso *.img);;All files (*)");
    // An empty path means the file dialog was dismissed, and nothing is read.
    const QString path = FileDialogs::ask(request).path;
    if (!path.isEmpty())
        readPath(path);
}

void ReadDiscDialog::chooseFolder() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Folder;
    request.title = tr("Read a VIDEO_TS Folder");
    const QString path = FileDialogs::ask(request).path;
    if (!path.isEmpty())
        readPath(path);
}

void ReadDiscDialog::readChosenDrive() {
    const QString device = m_drives->chosenDevice();
    if (!device.isEmpty())
        readPath(device);
}

void ReadDiscDialog::readPath(const QString& path) {
    m_path = path;
    m_readingText->setText(tr("Reading \"%1\"...").arg(QDir::toNativeSeparators(path)));
    // A 0-to-0 range shows a busy bar until the first progress report sets a real range.
    m_progress->setRange(0, 0);
    m_pages->setCurrentIndex(1);
    m_reading->start(path);
}

void ReadDiscDialog::showProgress(int done, int total) {
    m_progress->setRange(0, total);
    m_progress->setValue(done);
    m_readingText->setText(tr("Reading \"%1\": title set %2 of %3...")
                               .arg(QDir::toNativeSeparators(m_path))
                               .arg(std::min(done + 1, total))
                               .arg(total));
}

void ReadDiscDialog::showResult(const DvdReadResult& result) {
    if (!result.ok()) {
        m_pages->setCurrentIndex(0);
        MsgBox::show(result.error);
        return;
    }
    m_result = result;
    // knownDisc may be left empty by the context, but propose is called unconditionally.
    m_known = m_context.knownDisc ? m_context.knownDisc(result.facts.discId) : std::nullopt;
    const DvdProposal proposal = m_context.propose(result.facts);
    // The regions are listed in the user's locale; for example, regions 2 and 4 show as "(2 and
    // 4)" in English.
    m_summary->setText(summary() + (proposal.unmatchedRegions.isEmpty() ? QString()
        : QLatin1Char(' ') + tr("It plays in several regions (%1): choose the region yourself.")
              .arg(QLocale().createSeparatedList([&] {
                  QStringList regions;
                  for (int region : proposal.unmatchedRegions)
                      regions << QString::number(region);
                  return regions;
              }()))));
    m_knownText->setText(m_known ? tr("This disc is already in the collection as \"%1\".").arg(m_known->title) : QString());
    m_knownText->setVisible(m_known.has_value());
    m_openKnown->setVisible(m_known.has_value());
    // The title field starts from the disc's label as readableLabel gives it.
    m_title->setText(readableLabel(result.facts.label));
    m_fields->show(proposal.fields, m_context);
    m_pages->setCurrentIndex(2);
    (m_mode == Mode::AddNew ? static_cast<QWidget*>(m_title) : m_fields)->setFocus();
}

QString ReadDiscDialog::summary() const {
    const DvdFacts& facts = m_result.facts;
    // An unlabelled disc is named by its path instead.
    const QString name = facts.label.isEmpty() ? QDir::toNativeSeparators(m_path) : facts.label;
    // 7384 seconds gives 7384/3600 = 2 hours, 7384/60%60 = 3 minutes and 7384%60 = 4 seconds,
    // shown as "2:03:04".
    return tr("\"%1\": titles %2, the longest plays %3.")
        .arg(name)
        .arg(facts.titleCount)
        .arg(QStringLiteral("%1:%2:%3")
                 .arg(facts.longestTitleSeconds / 3600)
                 .arg(facts.longestTitleSeconds / 60 % 60, 2, 10, QLatin1Char('0'))
                 .arg(facts.longestTitleSeconds % 60, 2, 10, QLatin1Char('0')));
}

QVector<DvdFieldProposal> ReadDiscDialog::chosenFields() const { return m_fields->chosen(); }

QString ReadDiscDialog::title() const { return m_title->text().trimmed(); }

void ReadDiscDialog::finish(Outcome outcome) {
    // Only Apply in Add from Disc checks the title; Open That DVD closes without checking it.
    if (outcome == Outcome::Apply && m_mode == Mode::AddNew && !titleAccepted()) {
        m_title->setFocus();
        return;
    }
    m_outcome = outcome;
    accept();
}

bool ReadDiscDialog::titleAccepted() const {
    if (title().isEmpty()) {
        MsgBox::show(tr("A DVD needs a title."));
        return false;
    }
    // With no acceptTitle callback, any non-empty title is accepted.
    return !m_context.acceptTitle || m_context.acceptTitle(title());
}

void ReadDiscDialog::reject() {
    // Cancelling first means that a read finishing after the dialog closes is never shown.
    m_reading->cancel();
    m_outcome = Outcome::Cancelled;
    QDialog::reject();
}
