#pragma once

#include <QString>

// Why a file cannot be an Access database (.mdb or .accdb); empty when its
// signature and size are those of one. libmdb itself takes an empty file or
// one of zeros for a database, so the signature is checked here first.
QString accessFileProblem(const QString& path);
