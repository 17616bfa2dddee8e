#pragma once

struct SizeResults;

// How the largest collection stands against the goals set for the program.
void printGoals(const SizeResults& size);
