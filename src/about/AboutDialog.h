#pragma once

#include <QDialog>

class QLabel;
class QLayout;
class QPushButton;

// The About box: title, version, description, disclaimer and a launcher
// for the system-information program. It is not modal and removes itself
// when closed, so it loads afresh the next time. Its size follows its
// texts at the font in use.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* owner);

    void StartSysInfo();
    // Names the open collection's file under the version.
    void setCollectionFile(const QString& path);

private:
    void buildControls();
    QLayout* headingRows();
    QLayout* disclaimerRow();
    QLayout* separator(int greyIndex, int whiteIndex);
    void fitToContent();
    void startUp();
    QLabel* addLabel(const char* name, const QString& text = QString());

    QLabel *iconPicture = nullptr, *titleLabel = nullptr, *versionLabel = nullptr,
           *collectionFileLabel = nullptr;
    QPushButton *okButton = nullptr, *sysInfoButton = nullptr;
};
