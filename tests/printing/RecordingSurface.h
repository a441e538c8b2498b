/*
 * Stands in for a real paint device so that tests can see what a painter drew rather than the
 * pixels. Its nested engine receives each drawing call from QPainter and appends a record to the
 * surface's public texts, shapes or pictures lists, in drawing order. The boxes, lines, textList
 * and find methods then filter or reshape those lists. Size and resolution come from the
 * constructor and are reported through metric, which the painter uses to scale.
 */
#pragma once

// A paint device that keeps what is painted on it instead of pixels: texts with their baseline
// point, font and clip, outlines, lines and pictures, in device pixels. Lets a test check where
// the table printer put things.

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QTextItem>

#include <memory>

class RecordingSurface : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QPointF baseline;
        QFont font;
        QRectF clip; // empty when not clipped
    };
    struct Shape
    {
        QRectF rect; // an outline; a line is a rectangle of no width or no height
        double penWidth = 0;
        // Set by the drawLines overrides and left false by drawRects; boxes and lines split the
        // shapes on it.
        bool isLine = false;
    };
    struct Picture
    {
        // Where the picture was placed on the surface; source is which part of the picture was
        // drawn there.
        QRectF target;
        QRectF source;
    };

    // The engine is created here with a pointer back to this surface and is owned by it, so it
    // never outlives the lists it appends to.
    RecordingSurface(QSize size, int dpi)
        : m_size(size)
        , m_dpi(dpi)
        , m_engine(std::make_unique<Engine>(this))
    {
    }
    ~RecordingSurface() override = default;

    // QPainter asks for this engine when painting begins; every painter on the surface gets the
    // one engine.
    QPaintEngine *paintEngine() const override { return m_engine.get(); }

    QList<Text> texts;
    QList<Shape> shapes;
    QList<Picture> pictures;

    // Outlines only, in drawing order; lines() returns the rest.
    QList<Shape> boxes() const
    {
        QList<Shape> out;
        for (const Shape &s : shapes)
            if (!s.isLine)
                out.append(s);
        return out;
    }
    QList<Shape> lines() const
    {
        QList<Shape> out;
        for (const Shape &s : shapes)
            if (s.isLine)
                out.append(s);
        return out;
    }
    QStringList textList() const
    {
        QStringList out;
        for (const Text &t : texts)
            out.append(t.text);
        return out;
    }
    // The texts drawn exactly as given, in drawing order.
    QList<Text> find(const QString &text) const
    {
        QList<Text> out;
        for (const Text &t : texts)
            if (t.text == text)
                out.append(t);
        return out;
    }

protected:
    // Millimetres are derived from the pixel size and dpi: 1000 pixels at 100 dpi give int(254.0)
    // = 254 mm. Logical and physical dpi report the same number, so both resolutions agree.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return int(m_size.width() * 25.4 / m_dpi);
        case PdmHeightMM: return int(m_size.height() * 25.4 / m_dpi);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return m_dpi;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        // Any other metric reads as zero.
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // Claims every feature so QPainter hands its drawing calls to this engine instead of
        // emulating them.
        explicit Engine(RecordingSurface *surface)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , m_surface(surface)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        // State changes are not tracked; the drawing calls read the pen and clip from painter() at
        // the moment they run.
        void updateState(const QPaintEngineState &) override {}
        Type type() const override { return QPaintEngine::User; }

        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            QRectF clip;
            if (painter()->hasClipping())
                clip = painter()->clipBoundingRect();
            m_surface->texts.append({item.text(), p, item.font(), clip});
        }
        void drawRects(const QRectF *rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_surface->shapes.append({rects[i], painter()->pen().widthF(), false});
        }
        void drawRects(const QRect *rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_surface->shapes.append({QRectF(rects[i]), painter()->pen().widthF(), false});
        }
        void drawLines(const QLineF *lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_surface->shapes.append({QRectF(lines[i].p1(), lines[i].p2()), painter()->pen().widthF(), true});
        }
        void drawLines(const QLine *lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_surface->shapes.append({QRectF(QPointF(lines[i].p1()), QPointF(lines[i].p2())), painter()->pen().widthF(), true});
        }
        void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &sr) override
        {
            // Only the placement is kept; the pixels themselves are dropped.
            m_surface->pictures.append({r, sr});
        }
        void drawImage(const QRectF &r, const QImage &, const QRectF &sr, Qt::ImageConversionFlags) override
        {
            m_surface->pictures.append({r, sr});
        }
        // Polygons and paths are accepted but not recorded.
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}

    private:
        RecordingSurface *m_surface;
    };

    QSize m_size;
    int m_dpi;
    std::unique_ptr<Engine> m_engine;
};
