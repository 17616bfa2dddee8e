#pragma once

#include <QApplication>

// The last resort: a failure that a guard missed and that unwound through
// Qt's frames still ends the program as FatalError::report does, and is
// counted.
class ReelboxApplication : public QApplication {
public:
    ReelboxApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
    static int unguardedFailures();
};
