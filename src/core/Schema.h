#pragma once

#include <QString>

class Connection;

// The statements that lay out version 1 of the collection file: the table of
// DVDs, the five lookup tables and the indexes that let the title and
// category lists, and the newest id, be read without touching the rows'
// pictures.
QString collectionSchemaSql();

// Creates a new, empty collection file at the path (which must not exist yet):
// the layout of version 1, brought to the newest version by the migrations.
void createCollectionFile(const QString& path);

// Lays out a new collection in an empty file that is already there (a
// temporary one, say), the supplied lookup rows included.
void layOutNewCollection(const QString& emptyFile);
