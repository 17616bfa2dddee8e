#pragma once

#include "MsgBox.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <cstdint>

// One application object for the run, no real message boxes, and the
// locales the texts are read in.
inline void startFuzzing() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    MsgBox::setHandler([](const MsgBoxRequest&) { return MsgBoxAnswer::Ok; });
}

inline QString fuzzText(const uint8_t* data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline const QLocale& fuzzLocale(uint8_t pick) {
    static const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::French, QLocale::France), QLocale::c()};
    return locales[pick % 4];
}
