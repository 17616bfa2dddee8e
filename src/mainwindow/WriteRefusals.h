#pragma once

#include "WriteResult.h"

// How the user tries a refused write again, as its message says.
enum class RetryBy { LeavingTheBox, ChangingAgain, AddingAgain, LoadingAgain, DeletingAgain,
                     UndoingAgain };

// A write the file refused is shown once, with what happened and how to
// retry; true when the write was stored.
bool storedOrShown(const WriteResult& result, RetryBy retry);
