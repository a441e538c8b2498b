#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>

// A list of pictures read by 1-based index, as the controls' image lists are: the ribbon takes
// its button icons from one and the grid its row images.
class ImageList
{
public:
    ImageList() = default;
    explicit ImageList(const QSize &imageSize) : m_imageSize(imageSize) {}

    QSize imageSize() const { return m_imageSize; }
    void setImageSize(const QSize &size) { m_imageSize = size; }

    // Appends a picture; returns its 1-based index.
    int add(const QPixmap &picture)
    {
        m_images.append(picture);
        return int(m_images.size());
    }
    int count() const { return int(m_images.size()); }
    // The picture at a 1-based index; a null picture outside the list.
    QPixmap picture(int index) const { return index >= 1 && index <= count() ? m_images.at(index - 1) : QPixmap(); }
    void clear() { m_images.clear(); }

private:
    QList<QPixmap> m_images;
    QSize m_imageSize{16, 16};
};
