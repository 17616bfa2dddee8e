#pragma once

#include <QString>

// What is known about a generated collection folder.
struct CollectionFacts {
    int dvds = 0;
    qint64 fileBytes = 0;  // "Reelbox.mdb"
    qint64 coverBytes = 0; // every stored front and back cover together
};

// What a previous run left in the folder, when it made the collection
// completely with the generator of today.
bool readCollectionFacts(const QString& folderPath, int dvds, CollectionFacts& facts);

// Makes a program folder holding a new collection of the given number of
// DVDs, anything in the folder before removed. Progress goes to the standard
// output. Needs the application object of a GUI (it draws covers).
CollectionFacts generateCollection(const QString& folderPath, int dvds);

// The cover of about 5 MB that one scenario stores into a DVD.
QString largeCoverPath(const QString& dataFolder);
QString hugeCoverPath(const QString& dataFolder); // about 50 MB
bool largeCoverExists(const QString& dataFolder);
void generateLargeCover(const QString& dataFolder);
