#include "CheckBoxes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>

QCheckBox* check(ControlRegistry& registry, QGroupBox* frame, const char* name,
                 const QString& caption) {
    auto* box = named(
        registry, new QCheckBox(QString(caption).replace(u'&', QStringLiteral("&&")), frame), name);
    box->setAccessibleName(caption);
    frame->layout()->addWidget(box);
    return box;
}
