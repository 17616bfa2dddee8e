#pragma once

struct SizeResults;

// How the largest standard collection stands against the goals set for the program.
void printGoals(const SizeResults& size);
// The goals of a collection beyond the standard sizes: start-up and find.
void printLargeCollectionGoals(const SizeResults& size);
