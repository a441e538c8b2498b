#pragma once

#include <QPoint>
#include <QtGlobal>

#include <vector>

class QImage;
class QPainter;

// The lines of one gradient sweep: end points in pairs (entry 2k starts line k, 2k + 1 ends it;
// an odd last entry starts no line) and the palette entry each line takes.
struct GradientSweep
{
    std::vector<QPoint> points;
    std::vector<quint32> palette;

    int lineCount() const { return int(points.size() / 2); }
    // What DrawGradient returns: twice the number of lines.
    int result() const { return 2 * lineCount(); }
};

// Fills an area with a two-colour linear gradient at any angle: a one-pixel line across the
// gradient direction is swept pixel by pixel over the area, each position in the next colour of
// a blended palette. The arithmetic keeps single-precision fields with double intermediates so
// that the lines land on the same pixels as the control always drew them.
class clsGrad
{
public:
    // Paints the whole surface; false when it is 1 pixel or less wide or high, or cannot be
    // painted on.
    bool Draw(QImage &picObj) const;

    // Fills laRetColors with lSteps (at least 2) colours from lColor1 to lColor2; returns the count.
    static qint32 BlendColors(quint32 lColor1, quint32 lColor2, qint32 lSteps,
                              std::vector<quint32> &laRetColors);

    // Draws the sweep of a lWidth x lHeight area; twice the number of lines drawn, 0 after a failure.
    qint32 DrawGradient(QPainter &hDc, qint32 lWidth, qint32 lHeight) const;

    // The lines DrawGradient draws, without drawing. Throws VbError (overflow) when a coordinate
    // does not fit a 32-bit integer.
    GradientSweep Sweep(qint32 lWidth, qint32 lHeight) const;

    // System colour references 0 to 24 are stored as their current colour.
    void setColor1(quint32 lData) { m_color1 = translated(lData); }
    quint32 Color1() const { return m_color1; }
    void setColor2(quint32 lData) { m_color2 = translated(lData); }
    quint32 Color2() const { return m_color2; }
    // Stored reduced to 0 up to 360 degrees.
    void setAngle(float fData) { m_angle = reducedAngle(fData); }
    float Angle() const { return m_angle; }

private:
    static quint32 translated(quint32 value);
    static float reducedAngle(double degrees);

    quint32 m_color1 = 0xFFFFD0;
    quint32 m_color2 = 0x400000;
    float m_angle = 315.0f; // counter-clockwise from rightward, as seen on the screen
};
