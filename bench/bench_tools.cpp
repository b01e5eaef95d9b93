// The shell picture and the trend plot against one paint pass of the table at the same scale, each
// drawn as the window would: into a surface's pixels, the rendered texts kept between passes.
// Prints each one's ratio to the table's pass.
#include "grid_geometry.h"
#include "image_canvas.h"
#include "paint_pass.h"
#include "shells_picture.h"
#include "trend_plot.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace pse;
using P = table::PropertyKind;

double ScaleOf(const benchmark::State& state) {
    return double(state.range(0));
}

QImage Pixels(QImage& surface) {
    return QImage(surface.bits(), surface.width(), surface.height(), surface.bytesPerLine(),
                  surface.format());
}

template <typename Draw> void Passes(benchmark::State& state, int width, int height, Draw draw) {
    const double scale = ScaleOf(state);
    QImage surface(qRound(width * scale), qRound(height * scale), QImage::Format_RGB32);
    platform::TextCache texts;
    for (auto _ : state) {
        surface.fill(Qt::white);
        platform::ImageCanvas canvas(width, height, &texts, scale, Pixels(surface));
        draw(canvas);
    }
}

void BM_TablePass(benchmark::State& state) {
    Passes(state, table::kTableWidth, table::kTableHeight, [](platform::Canvas& canvas) {
        table::DrawTable(canvas, table::ShownView(P::AtomicRadius));
    });
}
BENCHMARK(BM_TablePass)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Iron (no ion, the reason as text), sodium (an ion) and oganesson (seven shells, 118 electrons).
void BM_ShellPicture(benchmark::State& state) {
    const int z = int(state.range(1));
    Passes(state, tools::ShellPictureWidth(z), tools::kPictureHeight,
           [z](platform::Canvas& canvas) { tools::DrawShellPicture(canvas, z); });
}
BENCHMARK(BM_ShellPicture)->ArgsProduct({{1, 2}, {11, 26, 118}})->Unit(benchmark::kMicrosecond);

// All elements: a repaint draws the model built on the change of property.
void BM_TrendPlot(benchmark::State& state) {
    const P kind = state.range(1) == 0 ? P::AtomicRadius : P::CrustalAbundance;
    const tools::TrendPlot plot = tools::BuildTrend(kind, {});
    Passes(state, tools::kTrendWidth, tools::kTrendHeight,
           [&plot](platform::Canvas& canvas) { tools::DrawTrend(canvas, plot); });
}
BENCHMARK(BM_TrendPlot)->ArgsProduct({{1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The model alone, built once per change of property or selection.
void BM_TrendModel(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(tools::BuildTrend(P::AtomicRadius, {}));
}
BENCHMARK(BM_TrendModel)->Unit(benchmark::kMicrosecond);

// Prints, after the usual table, each run's time against the table's pass at its scale.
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
        for (const auto& [name, ns] : nanoseconds_) {
            // The scale is the first argument: "BM_ShellPicture/2/26" against "BM_TablePass/2".
            const std::size_t slash = name.find('/');
            const std::string scale = name.substr(slash + 1, name.find('/', slash + 1) - slash - 1);
            const auto table = nanoseconds_.find("BM_TablePass/" + scale);
            std::printf("%-28s %9.1f us", name.c_str(), ns / 1000.0);
            if (table != nanoseconds_.end())
                std::printf("  %5.2f x the table's pass", ns / table->second);
            std::printf("\n");
        }
    }

private:
    std::map<std::string, double> nanoseconds_;
};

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
