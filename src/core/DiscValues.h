#pragma once

#include <QString>
#include <QtGlobal>

// The held values of the current DVD, one per column of Discs but the pictures.
// Dates count days from 30 December 1899 (0 = not set); money counts ten-thousandths.
struct DiscValues {
    qint32 lngID = 0;
    QString strTitle;
    qint32 lngGenre = 0;
    quint8 bytUserReview = 0;
    double datMovieYear = 0;
    double datDVDRelease = 0;
    qint32 lngRegion = 0;
    qint32 lngRating = 0;
    qint32 lngCaseType = 0;
    qint32 lngCurrentLocation = 0;
    QString strLocationPurchased;
    double datDatePurchased = 0;
    qint64 curCost = 0;
    QString strStudio;
    QString strDirector;
    bool blnWidescreen = false;
    bool blnFullFrame = false;
    bool blnPanScan = false;
    bool bln169 = false;
    double dblRatio = 0;
    qint16 intRunningTime = 0;
    bool blnNTSCPAL = false;
    bool blnEnglish = false;
    bool blnFrench = false;
    bool blnGerman = false;
    bool blnSpanish = false;
    bool blnPortugese = false;
    bool blnJapanese = false;
    bool blnChinese = false;
    bool blnSubtitleOther = false;
    bool blnStereo = false;
    bool blnDolbySurround = false;
    bool blnDolbyProLogic = false;
    bool blnDD51 = false;
    bool blnDDEx = false;
    bool blnDTS = false;
    bool blnSDDS = false;
    bool blnAudioOther = false;
    bool blnSceneAccess = false;
    bool blnAnimatedMenus = false;
    bool blnMakingOf = false;
    bool blnCommentary = false;
    bool blnDeletedScenes = false;
    bool blnTheatricalTrailer = false;
    bool blnStarBios = false;
    bool blnDVDRom = false;
    quint8 bytDiscFormat = 0;
    QString memSummary;
};
