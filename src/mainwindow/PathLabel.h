#pragma once

#include <QLabel>

// A file's path on one line: shortened in the middle when the room is too
// small, whole in its tool tip and accessible description. It never makes
// its window wider.
class PathLabel : public QLabel {
    Q_OBJECT
public:
    explicit PathLabel(QWidget* parent = nullptr);

    void setPath(const QString& path);
    QString path() const { return m_path; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showElided();

    QString m_path;
};
