#pragma once
// JPEG decoding for the front-panel picture, through libjpeg.

#include <QByteArray>
#include <QImage>

// The image stored in `data`; a null image when it is not a JPEG image
// libjpeg can decode (a damaged or cut-off file never ends the program).
QImage DecodeJpeg(const QByteArray& data);
