#include "tab_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QString>

#include <algorithm>

namespace pse::platform {

int AverageCharWidth(const QFontMetrics& metrics) {
    static const QString kLetters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return (metrics.horizontalAdvance(kLetters) / 26 + 1) / 2;
}

int TabStopPixels(const QFontMetrics& metrics, int dialogUnits) {
    return std::max(1, dialogUnits * AverageCharWidth(metrics) / 4);
}

void DrawTabbedText(QPainter& painter, QPoint origin, const QString& text,
                    const QFontMetrics& metrics, int stop) {
    int x = 0;
    bool first = true;
    for (const QStringView segment : QStringView(text).split(u'\t')) {
        if (!first)
            x = (x / stop + 1) * stop;
        first = false;
        const QString part = segment.toString();
        painter.drawText(QPoint(origin.x() + x, origin.y()), part);
        x += metrics.horizontalAdvance(part);
    }
}

} // namespace pse::platform
