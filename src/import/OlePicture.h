#pragma once

#include <QByteArray>

// The picture inside an OLE value of an Access column: Access wraps a picture
// in a header naming its class ("Paint.Picture", "PBrush", "Package"...),
// sometimes with more data after it. A JPEG (from FF D8 FF through its end
// marker), a Windows bitmap ("BM", as long as its size field says) or a PNG
// (through its IEND chunk) is cut out; a bare picture comes back unchanged.
// Empty when no picture is found.
QByteArray pictureFromOle(const QByteArray& value);
