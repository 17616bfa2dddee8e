#pragma once

#include "WriteResult.h"

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QRadioButton;
struct LookupBinding;

// How the user tries a refused write again, as its message says.
enum class RetryBy { LeavingTheBox, ChangingAgain, AddingAgain, LoadingAgain, DeletingAgain,
                     UndoingAgain };

// A write the file refused is shown once, with what happened and how to
// retry; true when the write was stored.
bool storedOrShown(const WriteResult& result, RetryBy retry);

// Controls put back to the stored value after a refused write, silently:
// showing is not editing.
void showStoredCheck(QCheckBox* box, bool stored);
void showStoredLookup(const LookupBinding& list, qint32 stored);
// The stored option of a group checked, the others not; none when it is null.
void showStoredOption(std::initializer_list<QRadioButton*> group, QRadioButton* stored);
void showStoredReview(QComboBox* review, int stored);
