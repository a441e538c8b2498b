#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <memory>

class QPainter;

// Fonts and pictures are shared objects: a table keeps the very object it is given, many cells
// may share one, and a change made to it later shows wherever it is used. Identity counts, not
// the settings.
using TableFont = std::shared_ptr<QFont>;
using TablePicture = std::shared_ptr<QImage>;

// A rectangle in device pixels with an exclusive right and bottom edge, as the desktop's text
// call takes it.
struct PixelRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The surface a table is printed on: a QPainter on any paint device (a printer, a PDF writer, a
// picture). Lengths are in twips, measured from the top of the device; pixels are the device's
// own. The painter is used untransformed.
class TableOutput
{
public:
    // Format bits of DrawText, with the values of the desktop's text call.
    enum TextFormat : qint32 {
        Left = 0,
        Center = 1,
        Right = 2,
        VCenter = 4,
        Bottom = 8,
        WordBreak = 16,
        SingleLine = 32,
        NoClip = 256,
        CalcRect = 1024,
        NoPrefix = 2048,
    };

    // Draws with the painter, which must be active. ScaleHeight starts as the device's height.
    explicit TableOutput(QPainter *painter);

    QPainter *painter() const { return m_painter; }
    // Goes on drawing with another painter (say on a new, larger picture); font, line width and
    // colour carry over, ScaleHeight becomes the new device's height, CurrentY stays.
    void setPainter(QPainter *painter);

    // The font texts are measured and drawn in. No font is refused with error 380.
    TableFont Font() const { return m_font; }
    void setFont(const TableFont &font);

    double ScaleHeight() const { return m_scaleHeight; }
    void setScaleHeight(double twips) { m_scaleHeight = twips; }
    double CurrentY() const { return m_currentY; }
    void setCurrentY(double twips) { m_currentY = twips; }
    // Line width in pixels.
    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int pixels);
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &color);

    // Drawing off: texts, lines, boxes and pictures are placed but not drawn, fonts still apply
    // (a table laid out without being drawn).
    bool drawing() const { return m_drawing; }
    void setDrawing(bool on) { m_drawing = on; }
    // Only what meets this rectangle (pixels) is drawn, the rest is placed as with the drawing
    // off: a picture that shows part of a page spares the rest. Null (the default): all of it.
    void setDrawnArea(const QRect &pixels) { m_area = pixels; }

    // Height in twips of a text in the current font, every line of it.
    double TextHeight(const QString &text) const;
    // The same in pixels: what DrawText measures with CalcRect on an empty rectangle.
    int TextHeightPixels(const QString &text) const;

    double dpiX() const { return m_dpiX; }
    double dpiY() const { return m_dpiY; }
    // Twips to pixels, rounded with halves to even, and unrounded both ways.
    int toPixelsX(double twips) const;
    int toPixelsY(double twips) const;
    double pixelsY(double twips) const { return twips * m_dpiY / 1440.0; }
    double twipsX(double pixels) const { return pixels * 1440.0 / m_dpiX; }
    double twipsY(double pixels) const { return pixels * 1440.0 / m_dpiY; }
    // A picture's size in twips, from its own resolution.
    static double pictureWidth(const QImage &picture);
    static double pictureHeight(const QImage &picture);

    // The desktop's text call: draws the text in the rectangle (pixels) with the format; with
    // CalcRect it draws nothing and sets the rectangle's right and bottom to the text's extent.
    // Returns the text's height in pixels. Lines break at CR, LF and CR LF; with WordBreak also
    // between words. Unless NoClip is given, nothing is drawn outside the rectangle.
    int DrawText(const QString &text, PixelRect &rect, qint32 format);

    // An outline between two corners, in pixels.
    void BoxPixels(int x1, int y1, int x2, int y2);
    // A straight line and an outline between two points, in twips.
    void Line(double x1, double y1, double x2, double y2);
    void Box(double x1, double y1, double x2, double y2);
    // Copies the top-left part of the picture, width x height twips, unscaled to (x, y).
    void PaintPicture(const QImage &picture, double x, double y, double width, double height);

private:
    void applyPen();
    void applyFont();
    bool surelyFits(const QString &text, int width) const;
    bool outsideArea(const QRectF &pixels, qreal spill) const;

    QPainter *m_painter = nullptr;
    TableFont m_font;
    double m_dpiX = 96;
    double m_dpiY = 96;
    double m_scaleHeight = 0;
    double m_currentY = 0;
    int m_drawWidth = 1;
    bool m_drawing = true;
    QRect m_area;
    QColor m_foreColor = Qt::black;
    QFontMetrics m_metrics{QFont()}; // of the current font on this device
    int m_lineHeightPx = 0;
    // Advances of the Latin-1 characters in the current font, -1 until first needed.
    QFontMetricsF m_charMetrics{QFont()};
    mutable std::array<float, 256> m_charAdvance;
    qreal m_kerningRoom = 0;
};
