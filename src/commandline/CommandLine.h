#pragma once

#include <QString>
#include <QStringList>

// Names the program "Reelbox" with the version of this build, as --version
// and the user's data folder need.
void identifyProgram();

// What the command line asks: to run on the default or a named collection,
// or only to print the help or the version, or a mistake in it.
class CommandLine {
public:
    enum class Outcome { Run, Print, Fail };

    static CommandLine parse(const QStringList& arguments);
    static QStringList arguments(int argc, char** argv);

    Outcome outcome() const { return m_outcome; }
    // The collection file named on the command line; empty when none was.
    QString collectionFile() const { return m_collectionFile; }
    // Prints the help, the version (to standard output) or the mistake (to
    // standard error) and returns the program's exit status.
    int print() const;

private:
    Outcome m_outcome = Outcome::Run;
    QString m_collectionFile;
    QString m_text;
};
