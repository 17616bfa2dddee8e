#include "AboutDialog.h"

#include "AboutVersion.h"
#include "Guarded.h"
#include "MsgBox.h"
#include "ProgramLauncher.h"
#include "SystemInfoPlaces.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
const char* const kDescription = QT_TRANSLATE_NOOP(
    "AboutDialog",
    "Reelbox is a database for your DVD collection. It is easy to use, shows no advertisements "
    "and is free for anyone to use. Ideas and reports are welcome: please write to its author.");
const char* const kCredit = QT_TRANSLATE_NOOP("AboutDialog", "Written by the Reelbox developers.");
const char* const kDisclaimer = QT_TRANSLATE_NOOP(
    "AboutDialog",
    "Warning: You can only use this program if you agree not to hold me (or anyone I know or "
    "anyone they know) responsible if it crashes your computer (or affects it in some other way), "
    "steals your dog, shaves your cat, or takes all of your blue smarties.");
const char* const kThanks =
    QT_TRANSLATE_NOOP("AboutDialog", "Thanks to everyone who tried the early versions of Reelbox "
                                  "and sent in their ideas and reports.");
const char* const kUnavailable =
    QT_TRANSLATE_NOOP("AboutDialog", "System Information Is Unavailable At This Time");

// The width of the long paragraphs, in average characters: narrow enough
// to read easily, wide enough that the box does not grow too tall.
constexpr int kParagraphColumns = 46;
constexpr int kIconSide = 36;
} // namespace

AboutDialog::AboutDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    buildControls();
    startUp();
}

// The icon beside the title and its texts; the disclaimer beside the
// buttons; the thanks at the foot, with an etched line between each.
void AboutDialog::buildControls() {
    auto* column = new QVBoxLayout(this);
    column->addLayout(headingRows());
    column->addLayout(separator(1, 0));
    column->addLayout(disclaimerRow());
    column->addLayout(separator(2, 3));
    column->addWidget(addLabel("Label2", tr(kThanks)));
    // Escape rejects the dialog, which closes it as OK does.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(sysInfoButton, &QPushButton::clicked, this, guarded(this, &AboutDialog::StartSysInfo));
    okButton->setFocus();
}

QLayout* AboutDialog::headingRows() {
    iconPicture = addLabel("picIcon");
    iconPicture->setFixedSize(kIconSide, kIconSide);
    titleLabel = addLabel("lblTitle");
    QFont titleFont = titleLabel->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    titleLabel->setFont(titleFont);
    versionLabel = addLabel("lblVersion");
    collectionFileLabel = addLabel("lblCollectionFile");
    QLabel* description = addLabel("lblDescription", tr(kDescription));
    description->setMinimumWidth(fontMetrics().averageCharWidth() * kParagraphColumns);
    auto* texts = new QVBoxLayout();
    for (QLabel* label :
         {titleLabel, versionLabel, collectionFileLabel, description, addLabel("Label1", tr(kCredit))})
        texts->addWidget(label);
    auto* row = new QHBoxLayout();
    row->addWidget(iconPicture, 0, Qt::AlignTop);
    row->addSpacing(kIconSide / 2);
    row->addLayout(texts, 1);
    return row;
}

QLayout* AboutDialog::disclaimerRow() {
    QLabel* disclaimer = addLabel("lblDisclaimer", tr(kDisclaimer));
    disclaimer->setMinimumWidth(fontMetrics().averageCharWidth() * kParagraphColumns);
    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setDefault(true);
    sysInfoButton = new QPushButton(tr("&System Info..."), this);
    sysInfoButton->setObjectName(QStringLiteral("cmdSysInfo"));
    sysInfoButton->setAutoDefault(false);
    auto* buttons = new QVBoxLayout();
    buttons->addSpacing(fontMetrics().height());
    buttons->addWidget(okButton);
    buttons->addWidget(sysInfoButton);
    buttons->addStretch();
    auto* row = new QHBoxLayout();
    row->addWidget(disclaimer, 1);
    row->addLayout(buttons);
    return row;
}

// An etched line: a grey line with a white one just below it.
QLayout* AboutDialog::separator(int greyIndex, int whiteIndex) {
    auto* lines = new QVBoxLayout();
    lines->setSpacing(0);
    const struct {
        int index;
        const char* color;
        int height;
    } parts[] = {{greyIndex, "#808080", 1}, {whiteIndex, "white", 2}};
    for (const auto& part : parts) {
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1"));
        line->setProperty("Index", part.index);
        line->setFixedHeight(part.height);
        line->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(part.color)));
        lines->addWidget(line);
    }
    return lines;
}

// The box is as wide as its widest row needs and as tall as its wrapped
// texts need at that width; the user does not resize it.
void AboutDialog::fitToContent() {
    QLayout* box = layout();
    box->activate();
    const int width = box->totalMinimumSize().width();
    setFixedSize(width, box->totalHeightForWidth(width));
}

QLabel* AboutDialog::addLabel(const char* name, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void AboutDialog::startUp() {
    const QString title = MsgBox::programTitle;
    setWindowTitle(tr("About %1").arg(title));
    versionLabel->setText(aboutVersionText());
    titleLabel->setText(title);
    const QIcon icon = parentWidget() ? parentWidget()->windowIcon() : QApplication::windowIcon();
    iconPicture->setPixmap(icon.pixmap(iconPicture->size()));
    fitToContent();
    if (parentWidget())
        move(parentWidget()->frameGeometry().center() - rect().center());
}

// A long path wraps after its folder separators rather than widening the box.
void AboutDialog::setCollectionFile(const QString& path) {
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
    collectionFileLabel->setText(tr("Collection: %1").arg(shown));
    collectionFileLabel->setAccessibleName(tr("Collection: %1").arg(QDir::toNativeSeparators(path)));
    // The box grows or shrinks about its centre, wherever it stands.
    const QPoint centre = frameGeometry().center();
    fitToContent();
    move(pos() + centre - frameGeometry().center());
}

// Every way of not finding or not starting the program ends in one message.
void AboutDialog::StartSysInfo() {
    const SystemInfoPlaces places = SystemInfoPlaces::current();
    QString program;
    bool started = false;
    if (readDesktopEntryProgram(places.desktopEntry, program)) {
        started = ProgramLauncher::start(program);
    } else {
        const QString file = QDir(places.programFolder).filePath(places.programFile);
        if (!places.programFolder.isEmpty() && QFileInfo(file).isFile())
            started = ProgramLauncher::start(file);
    }
    if (!started)
        MsgBox::show(tr(kUnavailable), MsgBox::programTitle, MsgBoxButtons::OkOnly);
}
