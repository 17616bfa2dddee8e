#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: title, version, description, disclaimer and a launcher
// for the system-information program. It is not modal and removes itself
// when closed, so it loads afresh the next time.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);

    void StartSysInfo();

private:
    void buildControls();
    void buildSeparators();
    void Form_Load();
    QLabel* addLabel(const char* strName, const QRect& place, const QString& strText = QString());

    QLabel *picIcon = nullptr, *lblTitle = nullptr, *lblVersion = nullptr;
    QPushButton *cmdOK = nullptr, *cmdSysInfo = nullptr;
};
