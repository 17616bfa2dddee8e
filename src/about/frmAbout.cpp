#include "frmAbout.h"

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
    "frmAbout",
    "Reelbox is a database for your DVD collection. It is easy to use, shows no advertisements "
    "and is free for anyone to use. Ideas and reports are welcome: please write to its author.");
const char* const kCredit = QT_TRANSLATE_NOOP("frmAbout", "Written by the Reelbox developers.");
const char* const kDisclaimer = QT_TRANSLATE_NOOP(
    "frmAbout",
    "Warning: You can only use this program if you agree not to hold me (or anyone I know or "
    "anyone they know) responsible if it crashes your computer (or affects it in some other way), "
    "steals your dog, shaves your cat, or takes all of your blue smarties.");
const char* const kThanks =
    QT_TRANSLATE_NOOP("frmAbout", "Thanks to everyone who tried the early versions of Reelbox "
                                  "and sent in their ideas and reports.");
const char* const kUnavailable =
    QT_TRANSLATE_NOOP("frmAbout", "System Information Is Unavailable At This Time");

// The width of the long paragraphs, in average characters: narrow enough
// to read easily, wide enough that the box does not grow too tall.
constexpr int kParagraphColumns = 46;
constexpr int kIconSide = 36;
} // namespace

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    buildControls();
    Form_Load();
}

// The icon beside the title and its texts; the disclaimer beside the
// buttons; the thanks at the foot, with an etched line between each.
void frmAbout::buildControls() {
    auto* column = new QVBoxLayout(this);
    column->addLayout(headingRows());
    column->addLayout(separator(1, 0));
    column->addLayout(disclaimerRow());
    column->addLayout(separator(2, 3));
    column->addWidget(addLabel("Label2", tr(kThanks)));
    // Escape rejects the dialog, which closes it as OK does.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, guarded(this, &frmAbout::StartSysInfo));
    cmdOK->setFocus();
}

QLayout* frmAbout::headingRows() {
    picIcon = addLabel("picIcon");
    picIcon->setFixedSize(kIconSide, kIconSide);
    lblTitle = addLabel("lblTitle");
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = addLabel("lblVersion");
    lblCollectionFile = addLabel("lblCollectionFile");
    QLabel* description = addLabel("lblDescription", tr(kDescription));
    description->setMinimumWidth(fontMetrics().averageCharWidth() * kParagraphColumns);
    auto* texts = new QVBoxLayout();
    for (QLabel* label :
         {lblTitle, lblVersion, lblCollectionFile, description, addLabel("Label1", tr(kCredit))})
        texts->addWidget(label);
    auto* row = new QHBoxLayout();
    row->addWidget(picIcon, 0, Qt::AlignTop);
    row->addSpacing(kIconSide / 2);
    row->addLayout(texts, 1);
    return row;
}

QLayout* frmAbout::disclaimerRow() {
    QLabel* disclaimer = addLabel("lblDisclaimer", tr(kDisclaimer));
    disclaimer->setMinimumWidth(fontMetrics().averageCharWidth() * kParagraphColumns);
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(tr("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setAutoDefault(false);
    auto* buttons = new QVBoxLayout();
    buttons->addSpacing(fontMetrics().height());
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch();
    auto* row = new QHBoxLayout();
    row->addWidget(disclaimer, 1);
    row->addLayout(buttons);
    return row;
}

// An etched line: a grey line with a white one just below it.
QLayout* frmAbout::separator(int greyIndex, int whiteIndex) {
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
void frmAbout::fitToContent() {
    QLayout* box = layout();
    box->activate();
    const int width = box->totalMinimumSize().width();
    setFixedSize(width, box->totalHeightForWidth(width));
}

QLabel* frmAbout::addLabel(const char* name, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void frmAbout::Form_Load() {
    const QString title = MsgBox::programTitle;
    setWindowTitle(tr("About %1").arg(title));
    lblVersion->setText(aboutVersionText());
    lblTitle->setText(title);
    const QIcon icon = parentWidget() ? parentWidget()->windowIcon() : QApplication::windowIcon();
    picIcon->setPixmap(icon.pixmap(picIcon->size()));
    fitToContent();
    if (parentWidget())
        move(parentWidget()->frameGeometry().center() - rect().center());
}

// A long path wraps after its folder separators rather than widening the box.
void frmAbout::setCollectionFile(const QString& path) {
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
    lblCollectionFile->setText(tr("Collection: %1").arg(shown));
    lblCollectionFile->setAccessibleName(tr("Collection: %1").arg(QDir::toNativeSeparators(path)));
    // The box grows or shrinks about its centre, wherever it stands.
    const QPoint centre = frameGeometry().center();
    fitToContent();
    move(pos() + centre - frameGeometry().center());
}

// Every way of not finding or not starting the program ends in one message.
void frmAbout::StartSysInfo() {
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
