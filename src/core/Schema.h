#pragma once

#include <QString>

class Connection;

// The statements that lay out a new collection file: the table of DVDs, the
// five lookup tables and the indexes that let the title and category lists,
// and the newest id, be read without touching the rows' pictures.
QString collectionSchemaSql();

// Creates a new, empty collection file at the path (which must not exist yet).
void createCollectionFile(const QString& strPath);
