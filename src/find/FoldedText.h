#pragma once

#include <QStringView>
#include <string>

// A text as the find compares it: letter case and accents dropped
// ("Émile" and "EMILE" both become "emile"), as UTF-8.
std::string foldedText(QStringView text);
std::string foldedUtf8(const char* data, qsizetype size);
