/*
 * Turns the program's arguments into one outcome: print the help, print the version, fail with a
 * mistake, or run on the default or a named collection. Texts are translated in the CommandLine
 * context, and print writes them out and gives the exit status.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace {
// The context of this file's texts in the translations.
struct CommandLineText {
    // Gives this file's tr calls the translation context "CommandLine".
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        CommandLineText::tr("Reelbox, a catalogue of your DVD collection."));
    // Help and version are declared as plain options, so parse only reports them and the parser
    // itself prints nothing or ends nothing.
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      CommandLineText::tr("Shows this help and ends.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      CommandLineText::tr("Shows the version and ends.")});
    parser.addPositionalArgument(
        QStringLiteral("file"),
        CommandLineText::tr("The collection file to open instead of your own."),
        QStringLiteral("[file]"));
}

// The parser names the program only once an application object exists; the
// help may be asked for before one does.
QString helpText(const QCommandLineParser& parser, const QStringList& arguments) {
    QString text = parser.helpText();
    const QString name =
        arguments.isEmpty() ? QStringLiteral("reelbox") : QFileInfo(arguments.first()).fileName();
    return text.replace(QLatin1String("<executable_name>"), name);
}
} // namespace

void identifyProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("Reelbox"));
    QCoreApplication::setApplicationVersion(QStringLiteral(REELBOX_VERSION));
}

QStringList CommandLine::arguments(int argc, char** argv) {
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

CommandLine CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    // The parse result is checked only after help and version, so "--help" wins even next to an
    // unknown option.
    const bool parsed = parser.parse(arguments);
    CommandLine line;
    if (parser.isSet(QStringLiteral("help"))) {
        line.m_outcome = Outcome::Print;
        line.m_text = helpText(parser, arguments);
    } else if (parser.isSet(QStringLiteral("version"))) {
        line.m_outcome = Outcome::Print;
        line.m_text = QCoreApplication::applicationName() + u' ' +
                      QCoreApplication::applicationVersion() + u'\n';
    } else if (!parsed || parser.positionalArguments().size() > 1) {
        line.m_outcome = Outcome::Fail;
        const QString error = parsed
                                  ? CommandLineText::tr("Only one collection file can be opened.")
                                  : parser.errorText();
        line.m_text = error + u'\n' + CommandLineText::tr("Try \"reelbox --help\".") + u'\n';
    } else if (!parser.positionalArguments().isEmpty()) {
        // With no file named, the outcome stays Run and collectionFile stays empty.
        line.m_collectionFile = parser.positionalArguments().constFirst();
    }
    return line;
}

int CommandLine::print() const {
    // A Run outcome has empty text, so printing it writes nothing and returns 0.
    std::FILE* stream = m_outcome == Outcome::Fail ? stderr : stdout;
    std::fputs(m_text.toLocal8Bit().constData(), stream);
    return m_outcome == Outcome::Fail ? 1 : 0;
}
