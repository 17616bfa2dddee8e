#pragma once

#include <QtGlobal>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QString;
struct LookupBinding;

// Controls set from code with their signals blocked: showing is not editing.
void showText(QLineEdit* box, const QString& text);
void showCheck(QCheckBox* box, bool value);
// An id the list does not know shows no selection.
void showLookup(const LookupBinding& list, qint32 id);
// Checks the option; the others of its group follow by themselves.
void showOption(QRadioButton* option);
// The stored option of a group checked, the others not; none when it is null.
void showStoredOption(std::initializer_list<QRadioButton*> group, QRadioButton* stored);
void showReview(QComboBox* review, int stored);
