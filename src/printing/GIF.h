#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <array>
#include <vector>

class QIODevice;

// Saves a picture as a one-image GIF file: a 256-colour global palette, one image over the whole
// picture, LZW data in 9-bit codes (the dictionary starts again on every row and before it would
// need a tenth bit) and, on request, one transparent palette index ("GIF89a"; else "GIF87a").
// An 8-bit indexed picture keeps its own palette; any other is reduced to a 125-colour cube
// (levels 0, 64, 128, 192, 255 per channel; white is index 124, entries 125 to 255 black).
class GIF : public QObject
{
    Q_OBJECT

public:
    explicit GIF(QObject *parent = nullptr);

    // Writes the picture to the file, replacing a file of that name. TransColor is &HBBGGRR; the
    // first palette entry of that colour becomes transparent (entry 0 when none has it).
    // Returns false at once, writing nothing, while a save of this writer is running (from a
    // Progress handler). Throws VbError, leaving no new or partial file, when the picture is
    // empty (5), wider or taller than 32767 pixels (6) or the file cannot be written (75).
    bool SaveGIF(const QImage &pic, const QString &sFileName, bool UseTrans = false, quint32 TransColor = 0);

    // The colour of a cube entry, &HBBGGRR.
    static quint32 cubeColor(int index);
    // The cube entry nearest to a colour.
    static int cubeIndex(QRgb color);

Q_SIGNALS:
    // After every tenth row: the share of rows written, 0 to 100.
    void Progress(int Percents);

private:
    class Encoder;

    bool m_busy = false;
};
