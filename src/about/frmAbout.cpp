#include "frmAbout.h"

#include "AboutVersion.h"
#include "MsgBox.h"
#include "ProgramLauncher.h"
#include "SystemInfoPlaces.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kDescription = QStringLiteral(
    "Reelbox is a database for your DVD collection. It is easy to use, shows no advertisements "
    "and is free for anyone to use. Ideas and reports are welcome: please write to its author.");
const QString kCredit = QStringLiteral("Written by the Reelbox developers.");
const QString kDisclaimer = QStringLiteral(
    "Warning: You can only use this program if you agree not to hold me (or anyone I know or "
    "anyone they know) responsible if it crashes your computer (or affects it in some other way), "
    "steals your dog, shaves your cat, or takes all of your blue smarties.");
const QString kThanks = QStringLiteral("Thanks to everyone who tried the early versions of Reelbox "
                                       "and sent in their ideas and reports.");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Places of the box in pixels, from its original layout in twips.
QRect place(int intLeft, int intTop, int intWidth, int intHeight) {
    return QRect(intLeft / 15, intTop / 15, intWidth / 15, intHeight / 15);
}
} // namespace

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(place(0, 0, 6075, 5025).size());
    buildControls();
    Form_Load();
}

void frmAbout::buildControls() {
    picIcon = addLabel("picIcon", place(240, 240, 540, 540));
    lblTitle = addLabel("lblTitle", place(1050, 240, 3885, 480));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = addLabel("lblVersion", place(1050, 750, 3885, 225));
    addLabel("lblDescription", place(1050, 1020, 3885, 600), kDescription);
    addLabel("Label1", place(1050, 1650, 3975, 315), kCredit);
    addLabel("lblDisclaimer", place(300, 2190, 3870, 1215), kDisclaimer);
    addLabel("Label2", place(240, 3780, 3870, 1215), kThanks);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(place(4245, 2625, 1260, 345));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(place(4260, 3075, 1245, 345));
    cmdSysInfo->setAutoDefault(false);
    buildSeparators();
    // Escape rejects the dialog, which closes it as OK does.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    cmdOK->setFocus();
}

// Two etched separators, each a grey line with a white one just below it.
void frmAbout::buildSeparators() {
    const struct {
        QRect place;
        const char* strColor;
    } lines[] = {
        {QRect(6, 141, 370, 2), "white"},
        {QRect(6, 140, 371, 1), "#808080"},
        {QRect(4, 244, 371, 1), "#808080"},
        {QRect(4, 245, 370, 2), "white"},
    };
    int intIndex = 0;
    for (const auto& line : lines) {
        auto* separator = new QFrame(this);
        separator->setObjectName(QStringLiteral("Line1"));
        separator->setProperty("Index", intIndex++);
        separator->setGeometry(line.place);
        separator->setStyleSheet(
            QStringLiteral("background-color: %1;").arg(QLatin1String(line.strColor)));
    }
}

QLabel* frmAbout::addLabel(const char* strName, const QRect& where, const QString& strText) {
    auto* label = new QLabel(strText, this);
    label->setObjectName(QString::fromLatin1(strName));
    label->setGeometry(where);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void frmAbout::Form_Load() {
    const QString strTitle = MsgBox::strProgramTitle;
    setWindowTitle(QStringLiteral("About ") + strTitle);
    lblVersion->setText(aboutVersionText());
    lblTitle->setText(strTitle);
    const QIcon icon = parentWidget() ? parentWidget()->windowIcon() : QApplication::windowIcon();
    picIcon->setPixmap(icon.pixmap(picIcon->size()));
    if (parentWidget())
        move(parentWidget()->frameGeometry().center() - rect().center());
}

// Every way of not finding or not starting the program ends in one message.
void frmAbout::StartSysInfo() {
    const SystemInfoPlaces places = SystemInfoPlaces::current();
    QString strProgram;
    bool blnStarted = false;
    if (readDesktopEntryProgram(places.strDesktopEntry, strProgram)) {
        blnStarted = ProgramLauncher::start(strProgram);
    } else {
        const QString strFile = QDir(places.strProgramFolder).filePath(places.strProgramFile);
        if (!places.strProgramFolder.isEmpty() && QFileInfo(strFile).isFile())
            blnStarted = ProgramLauncher::start(strFile);
    }
    if (!blnStarted)
        MsgBox::show(kUnavailable, MsgBox::strProgramTitle, MsgBoxButtons::OkOnly);
}
