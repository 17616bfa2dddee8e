/*
 * Holds one DVD's values in plain members, one per column of Discs other than the two pictures.
 * DiscColumn member pointers let code read and write them by column name, and the defaults serve
 * as the empty values.
 */
#pragma once

#include <QString>
#include <QtGlobal>

// The held values of the current DVD, one per column of Discs but the pictures.
// Dates count days from 30 December 1899 (0 = not set); money counts ten-thousandths.
struct DiscValues {
    qint32 id = 0;
    QString title;
    qint32 genre = 0;
    quint8 userReview = 0;
    // A day count like the other dates, though usually entered as a year alone.
    double movieYear = 0;
    double dvdRelease = 0;
    qint32 region = 0;
    qint32 rating = 0;
    qint32 caseType = 0;
    qint32 currentLocation = 0;
    QString locationPurchased;
    double datePurchased = 0;
    // In ten-thousandths: 12.50 is held as 125000.
    qint64 cost = 0;
    QString studio;
    QString director;
    bool widescreen = false;
    bool fullFrame = false;
    bool panScan = false;
    bool sixteenByNine = false;
    double ratio = 0;
    // Seconds in 16 bits, so the most it holds is 32767.
    qint16 runningTime = 0;
    // true means NTSC, false means PAL.
    bool ntscPal = false;
    bool english = false;
    bool french = false;
    bool german = false;
    bool spanish = false;
    bool portuguese = false;
    bool japanese = false;
    bool chinese = false;
    bool subtitleOther = false;
    bool stereo = false;
    bool dolbySurround = false;
    bool dolbyProLogic = false;
    bool dolbyDigital51 = false;
    bool dolbyDigitalEx = false;
    bool dts = false;
    bool sdds = false;
    bool audioOther = false;
    bool sceneAccess = false;
    bool animatedMenus = false;
    bool makingOf = false;
    bool commentary = false;
    bool deletedScenes = false;
    bool theatricalTrailer = false;
    bool starBios = false;
    bool dvdRom = false;
    quint8 discFormat = 0;
    QString summary;
};
