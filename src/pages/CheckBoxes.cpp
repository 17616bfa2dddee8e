/*
 * Walks the whole field table and makes a check box for each flag field assigned to this frame, in
 * table order, returning each box with its column.
 */
#include "CheckBoxes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>

QList<FlagBox> flagChecks(ControlRegistry& registry, QGroupBox* frame,
                          const std::function<void(QCheckBox*, int)>& place) {
    QList<FlagBox> boxes;
    for (const DiscField& field : discFields()) {
        if (field.kind != FieldKind::Flag || frame->objectName() != QLatin1String(field.frame))
            continue;
        const QString caption = fieldCaption(field);
        auto* box = named(
            registry, new QCheckBox(QString(caption).replace(u'&', QStringLiteral("&&")), frame),
            field.control);
        box->setAccessibleName(fieldSpokenName(field));
        if (place)
            place(box, int(boxes.size()));
        else
            frame->layout()->addWidget(box);
        boxes.append({box, &discColumn(*field.member)});
    }
    return boxes;
}
