#pragma once

// A picture to hand out: its size in logical pixels, its title, and how it draws itself. The
// writer (sheet_writer.h) takes any sheet to PNG, SVG, a PDF page or a printer, so a new picture
// is a new sheet and nothing else.

#include "cells.h"
#include "shells_picture.h"
#include "trend_plot.h"
#include "view_state.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace pse::platform {
class Canvas;
}

namespace pse::app {

class Sheet {
public:
    virtual ~Sheet() = default;

    // Logical pixels: 96 to the inch on screen, scaled to fit on a page.
    virtual QSize Size() const = 0;
    // The document's title in SVG and PDF, and a print job's name.
    virtual QString Title() const = 0;
    // The line a page prints above the picture; none by default.
    virtual QString Heading() const { return {}; }
    // Whether a page with room to spare centres the picture (a picture) or puts it at the top
    // (a text, read from the top).
    virtual bool CentredOnPage() const { return true; }

    // The picture at `scale` device pixels per logical pixel, white where nothing is drawn.
    virtual QImage Picture(double scale) const = 0;
    // The picture in logical pixels on a painter whose transform places and scales it: shapes
    // and texts, for SVG, PDF and print.
    virtual void Paint(QPainter& painter) const = 0;
};

// A sheet drawn by one pass over the canvas: the same pass gives the exact pixels of the window
// (ImageCanvas) and the shapes of SVG, PDF and print (PainterCanvas).
class CanvasSheet : public Sheet {
public:
    QImage Picture(double scale) const final;
    void Paint(QPainter& painter) const final;

protected:
    // Draws onto a white canvas of Size().
    virtual void Draw(platform::Canvas& canvas) const = 0;
};

// The table as the window shows it for a view: from the cells the window already holds for the
// view where it passes them (the palette is the sheet's own), else worked out anew.
class TableSheet final : public CanvasSheet {
public:
    explicit TableSheet(const table::ViewState& view, const table::Cells* cells = nullptr)
        : view_(view)
        , cells_(cells) {}
    QSize Size() const override;
    QString Title() const override;
    QString Heading() const override { return Title(); }

private:
    void Draw(platform::Canvas& canvas) const override;
    table::ViewState view_;
    const table::Cells* cells_; // the caller's, alive while the sheet is
};

// The title line above a printed table: the property's caption, then where they apply the
// temperature, the year of the history filter and the hidden families, as the window shows them:
// "Aggregatzustand bei 1000 °C", "Entdeckungszeit – bekannt 1766 – ohne Metalle, Lanthanide".
QString TableTitle(const table::ViewState& view);

// An element's isotope chart, as the window shows it on a click.
class IsotopeChartSheet final : public CanvasSheet {
public:
    explicit IsotopeChartSheet(int z)
        : z_(z) {}
    QSize Size() const override;
    QString Title() const override;

private:
    void Draw(platform::Canvas& canvas) const override;
    int z_;
};

// An element's detail area as the window shows it after a click, with all its lines: the heading,
// the isotope chart and the listing, 871 logical pixels wide. Its texts are laid out by Qt as
// the window's are, so it paints rather than draws on the canvas.
class ElementSheet final : public Sheet {
public:
    explicit ElementSheet(int z)
        : z_(z) {}
    QSize Size() const override;
    QString Title() const override;
    bool CentredOnPage() const override { return false; }
    QImage Picture(double scale) const override;
    void Paint(QPainter& painter) const override;

private:
    int z_;
};

// An atom's shell model with its electron-dot symbol and ion.
class ShellSheet final : public CanvasSheet {
public:
    ShellSheet(int z, const tools::ShellPictureOptions& options)
        : z_(z)
        , options_(options) {}
    QSize Size() const override;
    QString Title() const override;

private:
    void Draw(platform::Canvas& canvas) const override;
    int z_;
    tools::ShellPictureOptions options_;
};

// A property's trend over the atomic number.
class TrendSheet final : public CanvasSheet {
public:
    TrendSheet(tools::TrendPlot plot, const tools::TrendPlotOptions& options)
        : plot_(std::move(plot))
        , options_(options) {}
    QSize Size() const override;
    QString Title() const override;

private:
    void Draw(platform::Canvas& canvas) const override;
    tools::TrendPlot plot_;
    tools::TrendPlotOptions options_;
};

// A tool's result as text: a title line and the result's lines, their tab-separated columns
// aligned.
class TextSheet final : public CanvasSheet {
public:
    TextSheet(const QString& title, const QStringList& lines);
    QSize Size() const override { return size_; }
    QString Title() const override { return title_; }

private:
    void Draw(platform::Canvas& canvas) const override;
    QString title_;
    std::vector<QStringList> rows_; // the lines, cut at their tabs
    std::vector<int> columns_;      // where each column starts, logical pixels
    QSize size_;
};

} // namespace pse::app
