// The paint pass of the table against its floor, what a pass would pay for a fresh white 871 x 410
// image and one copy of it onto the surface (the window's pass draws into the surface's own pixels
// instead), and a click's work beside them. Prints each one's ratio to the floor.
#include "grid_geometry.h"
#include "hit_test.h"
#include "image_canvas.h"
#include "isotope_chart.h"
#include "listing.h"
#include "paint_pass.h"
#include "sheet_writer.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace pse;
using P = table::PropertyKind;

// The least a pass can cost: a new white image of the table's size (at `scale` device pixels per
// pixel) and one copy of it.
void Floor(benchmark::State& state, double scale) {
    const QSize size(qRound(table::kTableWidth * scale), qRound(table::kTableHeight * scale));
    QImage surface(size, QImage::Format_RGB32);
    for (auto _ : state) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&surface);
        painter.drawImage(0, 0, image);
    }
}

void BM_Floor(benchmark::State& state) {
    Floor(state, 1.0);
}
BENCHMARK(BM_Floor);

// The window's pixels, shared with a canvas that draws into them.
QImage Pixels(QImage& surface) {
    return QImage(surface.bits(), surface.width(), surface.height(), surface.bytesPerLine(),
                  surface.format());
}

// As the window runs it: drawn straight into the surface's pixels, the rendered texts kept from
// one pass to the next.
void Pass(benchmark::State& state, table::ViewState view, double scale = 1.0) {
    QImage surface(qRound(table::kTableWidth * scale), qRound(table::kTableHeight * scale),
                   QImage::Format_RGB32);
    platform::TextCache texts;
    for (auto _ : state) {
        platform::ImageCanvas canvas(table::kTableWidth, table::kTableHeight, &texts, scale,
                                     Pixels(surface));
        table::DrawTable(canvas, view);
    }
}

// The high-contrast colours: white texts on the dark classes, nothing else differs.
void BM_PassKontrast(benchmark::State& state) {
    table::ViewState view = table::ShownView(P::MeltingPoint);
    view.palette = table::Palette::Kontrast;
    Pass(state, view);
}
BENCHMARK(BM_PassKontrast)->Unit(benchmark::kMicrosecond);

// On a screen at 200 %, or zoomed to 200 %: 1742 x 820 device pixels.
void BM_Floor2(benchmark::State& state) {
    Floor(state, 2.0);
}
BENCHMARK(BM_Floor2)->Unit(benchmark::kMicrosecond);

void BM_Pass2(benchmark::State& state) {
    const table::Property& property = table::PropertyOf(*table::PropertyAt(int(state.range(0))));
    state.SetLabel(std::string(property.caption));
    Pass(state, table::ShownView(property.kind), 2.0);
}
BENCHMARK(BM_Pass2)
    ->Arg(table::Index(P::OxideCharacter))
    ->Arg(table::Index(P::MeltingPoint))
    ->Arg(table::Index(P::StateOfMatter))
    ->Arg(table::Index(P::None))
    ->Unit(benchmark::kMicrosecond);

// Every property, by its place in the selection list.
void BM_Pass(benchmark::State& state) {
    const table::Property& property = table::PropertyOf(*table::PropertyAt(int(state.range(0))));
    state.SetLabel(std::string(property.caption));
    Pass(state, table::ShownView(property.kind));
}
BENCHMARK(BM_Pass)->DenseRange(0, table::kPropertyCount - 1)->Unit(benchmark::kMicrosecond);

// The first pass of a window: no text rendered yet (Qt's own glyph cache stays warm).
void BM_PassFirst(benchmark::State& state) {
    QImage surface(table::kTableWidth, table::kTableHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        platform::TextCache texts;
        platform::ImageCanvas canvas(table::kTableWidth, table::kTableHeight, &texts, 1.0,
                                     Pixels(surface));
        table::DrawTable(canvas, table::ShownView(P::OxideCharacter));
    }
}
BENCHMARK(BM_PassFirst)->Unit(benchmark::kMicrosecond);

void BM_PassHistory1700(benchmark::State& state) {
    table::ViewState view = table::ShownView(P::OxideCharacter);
    view.filter[table::kHistoryItem] = true;
    view.year = 1700;
    Pass(state, view);
}
BENCHMARK(BM_PassHistory1700)->Unit(benchmark::kMicrosecond);

// One click's work on element z: the hit test, the listing with its isotope lines, and the chart.
void BM_Click(benchmark::State& state) {
    const int z = int(state.range(0));
    const table::CellBox cell = table::DrawnCell(z, table::kShownCellWidth);
    const int x = cell.left + 5;
    const int y = cell.top + 5;
    platform::TextCache texts;
    for (auto _ : state) {
        const int found = table::ElementAt(x, y, table::kShownCellWidth);
        const details::ElementDetails shown = details::DescribeElement(found, ",");
        platform::ImageCanvas chart(details::kChartWidth, details::kChartHeight, &texts);
        details::DrawIsotopeChart(chart, shown.abundances);
        benchmark::DoNotOptimize(chart.Image().constBits());
    }
}
BENCHMARK(BM_Click)->Arg(1)->Arg(26)->Arg(50)->Arg(92)->Arg(118)->Unit(benchmark::kMicrosecond);

// Collects the times so that the ratios can be printed after the usual table: the passes at
// scale 2 against the floor of their size, everything else against the floor at scale 1.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median) // a median replaces single runs
                nanoseconds_[run.run_name.str()] = run.GetAdjustedRealTime() /
                                                   benchmark::GetTimeUnitMultiplier(run.time_unit) *
                                                   1e9;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n");
        for (const char* floor : {"BM_Floor", "BM_Floor2"})
            if (nanoseconds_.contains(floor))
                std::printf("%-9s (new white image + one copy): %8.1f us\n", floor,
                            nanoseconds_[floor] / 1000.0);
        for (const auto& [name, ns] : nanoseconds_) {
            if (name.starts_with("BM_Floor"))
                continue;
            const auto floor =
                nanoseconds_.find(name.starts_with("BM_Pass2") ? "BM_Floor2" : "BM_Floor");
            std::printf("%-28s %10.1f us", name.c_str(), ns / 1000.0);
            if (floor != nanoseconds_.end())
                std::printf("  %5.2f x %s", ns / floor->second, floor->first.c_str());
            std::printf("\n");
        }
    }

private:
    std::map<std::string, double> nanoseconds_;
};

// Worksheets: the table as an A4 PDF page and as SVG, as the export tool writes them.
void BM_TablePdf(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(app::SheetPdf(app::TableSheet(table::ShownView(P::MeltingPoint)),
                                               app::PageLayoutOf({}), app::PageFooter()));
}
BENCHMARK(BM_TablePdf)->Unit(benchmark::kMillisecond);

void BM_TableSvg(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(app::SheetSvg(app::TableSheet(table::ShownView(P::MeltingPoint))));
}
BENCHMARK(BM_TableSvg)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // fonts need it
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
