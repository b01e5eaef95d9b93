#pragma once

// A picture drawn through the vector canvas into SVG, as the export writes it, and what its
// elements are.

#include "canvas.h"
#include "image_canvas.h"
#include "painter_canvas.h"

#include <QBuffer>
#include <QMap>
#include <QPainter>
#include <QSvgGenerator>
#include <QXmlStreamReader>

#include <functional>

namespace pse::testing {

inline QByteArray SvgPicture(int width, int height,
                             const std::function<void(platform::Canvas&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(width, height));
    svg.setViewBox(QRect(0, 0, width, height));
    svg.setResolution(platform::kLayoutDpi);
    QPainter painter(&svg);
    painter.fillRect(QRectF(0, 0, width, height), Qt::white);
    platform::PainterCanvas canvas(painter, width, height);
    draw(canvas);
    painter.end();
    return bytes;
}

// How many elements of each name the document holds; empty where it is no well-formed XML.
inline QMap<QString, int> SvgElements(const QByteArray& svg) {
    QMap<QString, int> elements;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            ++elements[reader.name().toString()];
    return reader.hasError() ? QMap<QString, int>() : elements;
}

} // namespace pse::testing
