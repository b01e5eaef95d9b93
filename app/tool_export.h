#pragma once

// The atom's shell model and a property's trend as files: pictures in the same shapes as the
// window draws them (SVG with real text, a PDF page, PNG at any scale), and their texts for the
// export tool's --shells, --ion and --trend.

#include "shells_picture.h"
#include "trend_plot.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace pse::app {

// Element z's shell picture at `scale` device pixels per logical pixel.
QImage ShellImage(int z, const tools::ShellPictureOptions& options, double scale);
QByteArray ShellSvg(int z, const tools::ShellPictureOptions& options);
// One A4 landscape page with `footer` below the picture.
QByteArray ShellPdf(int z, const tools::ShellPictureOptions& options, const QString& footer);

QImage TrendImage(const tools::TrendPlot& plot, const tools::TrendPlotOptions& options,
                  double scale);
QByteArray TrendSvg(const tools::TrendPlot& plot, const tools::TrendPlotOptions& options);
QByteArray TrendPdf(const tools::TrendPlot& plot, const tools::TrendPlotOptions& options,
                    const QString& footer);

// The help's lines for the options below, wrapped as the rest of the help.
QString ToolHelp();

// The line for an option of one of the three given without it ("--period gilt nur für
// --trend"), for the rest of the tool, which does not know it; no value for any other `name`
// (without its dashes).
std::optional<QString> OptionWithoutItsCommand(const QString& name);

// Runs the export tool's --shells, --ion and --trend as RunExport runs the rest, with its exit
// codes and one German line on `err` for a failure; no value when `arguments` name none of the
// three, for RunExport to go on.
std::optional<int> RunToolExport(const QStringList& arguments, QIODevice& out, QIODevice& err);

} // namespace pse::app
