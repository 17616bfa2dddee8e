/*
 * Helpers that tie a label to its editor and build a registered, tightly spaced frame for a page.
 */
#include "PageControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

void labelEditor(QLabel* label, QWidget* editor) {
    label->setBuddy(editor);
    // Mnemonic markers are dropped so "&Title" is heard as "Title".
    editor->setAccessibleName(label->text().remove(u'&'));
}

QGroupBox* innerFrame(ControlRegistry& registry, QWidget* parent, const char* name,
                      const QString& caption) {
    auto* frame = named(registry, new QGroupBox(caption, parent), name);
    new QVBoxLayout(frame);
    frame->layout()->setContentsMargins(6, 2, 6, 2);
    frame->layout()->setSpacing(1);
    return frame;
}
