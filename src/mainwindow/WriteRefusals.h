#pragma once

#include "WriteResult.h"

#include <functional>

// How the user tries a refused write again, as its message says.
enum class RetryBy { LeavingTheBox, ChangingAgain, AddingAgain, LoadingAgain, DeletingAgain,
                     UndoingAgain, ReadingAgain };

// A write the file refused is shown once, with what happened and how to
// retry; true when the write was stored.
bool storedOrShown(const WriteResult& result, RetryBy retry);

// Run after the refusal of a write to a collection file that another program
// replaced has been shown: the window opens the file now in its place. One
// window sets it; an empty handler unsets it.
void setReplacedCollectionHandler(std::function<void()> handler);
