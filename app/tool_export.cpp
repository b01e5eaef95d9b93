/*
 * Runs the command-line export of shell pictures, ions and property trends. RunToolExport first
 * scans the raw arguments and returns no value unless --shells, --ion or --trend appears, which
 * leaves other arguments to the caller. Otherwise it parses them with ToolOptions, turns parse
 * errors into specific usage messages, and passes on to Run. Run checks the option combinations,
 * reads the output, scale and palette, then dispatches on the task and the output's format to
 * text, PNG, SVG or PDF writers. It returns a Failure with exit code and message, or nothing on
 * success. Svg and Pdf draw any picture through a PainterCanvas callback.
 */
#include "tool_export.h"

#include "exporter.h"
#include "image_canvas.h"
#include "ions.h"
#include "numbers.h"
#include "painter_canvas.h"
#include "shells.h"
#include "string_tables.h"
#include "worksheet.h"

#include <QBuffer>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <functional>

namespace pse::app {
namespace {

// Logical pixels below the picture for the footer; Pdf counts them into both the fit and the
// vertical centring.
constexpr int kFooterHeight = 20;

// Draws `draw` into an SVG of width × height logical pixels on a white ground; size and view box
// agree, so one SVG unit is one logical pixel, and `title` becomes the document's title.
QByteArray Svg(int width, int height, const QString& title,
               const std::function<void(platform::Canvas&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(width, height));
    svg.setViewBox(QRect(0, 0, width, height));
    svg.setResolution(platform::kLayoutDpi);
    svg.setTitle(title);
    QPainter painter(&svg);
    painter.fillRect(QRectF(0, 0, width, height), Qt::white);
    platform::PainterCanvas canvas(painter, width, height);
    draw(canvas);
    // Ending the painter completes the document in the buffer before the bytes are returned.
    painter.end();
    return bytes;
}

// One A4 landscape page with 10 mm margins: the picture as large as fits, centred, `footer`
// below it.
QByteArray Pdf(int width, int height, const QString& title, const QString& footer,
               const std::function<void(platform::Canvas&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                  QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    pdf.setResolution(300);
    pdf.setTitle(title);
    pdf.setCreator(footer);
    QPainter painter(&pdf);
    const QRect area = pdf.pageLayout().paintRectPixels(pdf.resolution());
    // Picture and footer are fitted as one block. Example: an 800 × 480 picture stacks 500; A4
    // across less the margins is 277 × 190 mm, about 3272 × 2244 dots at 300 dpi, so the scale is
    // min(4.09, 4.49) = 4.09, the x offset is 0 and the y offset about (2244 − 2045) / 2 = 99.
    const double scale =
        std::min(double(area.width()) / width, double(area.height()) / (height + kFooterHeight));
    painter.translate((area.width() - width * scale) / 2,
                      (area.height() - (height + kFooterHeight) * scale) / 2);
    // From here on coordinates are the picture's logical pixels, so the canvas and the footer
    // rectangle use width and height unscaled.
    painter.scale(scale, scale);
    platform::PainterCanvas canvas(painter, width, height);
    draw(canvas);
    painter.setFont(platform::LayoutFont("Verdana", 8));
    painter.setPen(Qt::darkGray);
    // The footer fills the band just under the picture, aligned to the right.
    painter.drawText(QRectF(0, height, width, kFooterHeight), Qt::AlignRight | Qt::AlignVCenter,
                     footer);
    painter.end();
    return bytes;
}

QString ShellTitle(int z) {
    return "Atombau: " + QString::fromUtf8(data::GermanName(z));
}

// --------------------------------------------------------------------------------------------
// The command line.

struct ToolOptions {
    // The descriptions are empty because ToolHelp supplies the help text. An option with a value
    // name takes a value and one without it is a flag; Run and RunToolExport tell the two apart by
    // that alone.
    QCommandLineOption shells{"shells", "", "Z"};
    QCommandLineOption ion{"ion", "", "Z"};
    QCommandLineOption trend{"trend", "", "P"};
    QCommandLineOption period{"period", "", "N"};
    QCommandLineOption group{"group", "", "G"};
    QCommandLineOption blank{"blank", ""};
    QCommandLineOption grey{"grey", ""};
    QCommandLineOption palette{"palette", "", "FARBEN"};
    QCommandLineOption scale{{"s", "scale"}, "", "N"};
    QCommandLineOption output{{"o", "output"}, "", "DATEI"};

    std::vector<const QCommandLineOption*> All() const {
        // Every option has to appear here: this list registers the options with the parser, checks
        // for repeats and recognises names when a parse fails.
        return {&shells, &ion, &trend, &period, &group, &blank, &grey, &palette, &scale, &output};
    }
};

QString Dashed(const QString& name) {
    // A one-letter name gets one dash and a longer one two: "s" becomes "-s", "scale" becomes
    // "--scale".
    return (name.size() > 1 ? "--" : "-") + name;
}

QString TrendPropertyList() {
    QStringList captions;
    for (const table::Property* property : tools::TrendProperties())
        captions << QString::fromStdString(table::NamedCaption(*property));
    return captions.join(", ");
}

// The trend property `text` names: its caption with its scale ("Elektronegativität
// (Pauling)"), compared without regard to case, or the table's property as PropertyKindNamed
// finds it, so that "Elektronegativität" is the table's scale.
const table::Property* TrendPropertyNamed(const QString& text) {
    // Full captions are matched first; the table's property names are the fallback, accepted only
    // if the property has a trend.
    for (const table::Property* property : tools::TrendProperties())
        if (text.compare(QString::fromStdString(table::NamedCaption(*property)),
                         Qt::CaseInsensitive) == 0)
            return property;
    const std::optional<table::PropertyKind> kind = PropertyKindNamed(text);
    return kind && tools::IsTrendProperty(*kind) ? &table::PropertyOf(*kind) : nullptr;
}

std::optional<Failure> ReadPalette(const QCommandLineParser& parser, const ToolOptions& options,
                                   table::Palette& palette) {
    // --grey alone is enough; without --palette the choice ends here.
    palette = parser.isSet(options.grey) ? table::Palette::Grey : table::Palette::Classic;
    if (!parser.isSet(options.palette))
        return std::nullopt;
    const QString colours = parser.value(options.palette);
    table::Palette named = table::Palette::Classic;
    // Names are compared without regard to case, so "Kontrast", "GRAU" and "klassisch" are all
    // accepted; anything else is a usage error.
    if (colours.compare("kontrast", Qt::CaseInsensitive) == 0)
        named = table::Palette::Kontrast;
    else if (colours.compare("grau", Qt::CaseInsensitive) == 0)
        named = table::Palette::Grey;
    else if (colours.compare("klassisch", Qt::CaseInsensitive) != 0)
        return Failure{kExitUsage, "unbekannte Farben " + Quoted(colours) +
                                       ", erwartet wird klassisch, kontrast oder grau"};
    // --grey and --palette may both be given only if they agree, as in --grey --palette grau;
    // --grey --palette kontrast fails.
    if (parser.isSet(options.grey) && named != table::Palette::Grey)
        return Failure{kExitUsage, "--grey und --palette nennen verschiedene Farben"};
    palette = named;
    return std::nullopt;
}

enum class Format { Text, Png, Svg, Pdf };

// What the output asks for by its extension; text for standard output, a device or a pipe
// without one, as --element writes its details there.
std::optional<Format> FormatOf(const Output& output) {
    const QString& name = output.name;
    // The extension is checked before the kind of output; only a name without one of the four
    // extensions falls back to text, and then only for standard output or a stream.
    if (name.endsWith(".txt", Qt::CaseInsensitive))
        return Format::Text;
    if (name.endsWith(".png", Qt::CaseInsensitive))
        return Format::Png;
    if (name.endsWith(".svg", Qt::CaseInsensitive))
        return Format::Svg;
    if (name.endsWith(".pdf", Qt::CaseInsensitive))
        return Format::Pdf;
    if (output.standardOutput || output.stream)
        return Format::Text;
    // A plain file with any other extension has no format, which Run reports as a usage error.
    return std::nullopt;
}

std::optional<Failure> Run(const QCommandLineParser& parser, const ToolOptions& options,
                           QIODevice& out) {
    if (!parser.positionalArguments().isEmpty())
        return Failure{kExitUsage,
                       "unerwartetes Argument " + Quoted(parser.positionalArguments().first())};
    // A repeated option is refused: a valued one shows several values, a flag several occurrences
    // of its name. Example: --blank --blank gives "--blank steht mehrmals".
    for (const QCommandLineOption* option : options.All())
        if (parser.values(*option).size() > 1 ||
            (option->valueName().isEmpty() &&
             parser.optionNames().count(option->names().last()) > 1))
            return Failure{kExitUsage, Dashed(option->names().last()) + " steht mehrmals"};
    const int tasks = int(parser.isSet(options.shells)) + int(parser.isSet(options.ion)) +
                      int(parser.isSet(options.trend));
    if (tasks > 1)
        return Failure{kExitUsage, "--shells, --ion und --trend schlie\u00DFen einander aus"};
    // --period and --group belong to --trend; OptionWithoutItsCommand returns a message for both
    // of these names, so the dereference holds.
    if (!parser.isSet(options.trend))
        for (const QCommandLineOption* option : {&options.period, &options.group})
            if (parser.isSet(*option))
                return Failure{kExitUsage, *OptionWithoutItsCommand(option->names().last())};

    const Output output =
        ReadOutput(parser.isSet(options.output) ? parser.value(options.output) : "-");
    const std::optional<Format> format = FormatOf(output);
    if (!format)
        return Failure{kExitUsage, "unbekannter Ausgabetyp " + Quoted(output.name) +
                                       ", erwartet wird .txt, .png, .svg oder .pdf"};
    // --scale only means something for PNG, so it is refused with any other format, text included.
    if (parser.isSet(options.scale) && format != Format::Png)
        return Failure{kExitUsage, "--scale gilt f\u00FCr .png-Bilder"};
    double scale = 1.0;
    if (parser.isSet(options.scale)) {
        const QString text = parser.value(options.scale);
        const std::optional<double> value = data::ParseNumber(text.toStdString());
        // Surrounding spaces, text that is not a number and values outside kMinScale..kMaxScale
        // are refused; the negated range test also rejects NaN.
        if (text.trimmed() != text || !value || !(*value >= kMinScale && *value <= kMaxScale))
            return Failure{kExitUsage, "ung\u00FCltiger Ma\u00DFstab " + Quoted(text) +
                                           ", erwartet wird eine Zahl von " +
                                           QString::number(kMinScale) + " bis " +
                                           QString::number(kMaxScale)};
        scale = *value;
    }
    table::Palette palette = table::Palette::Classic;
    // Palette errors are checked before the text check, so a bad --palette name is reported even
    // for text output.
    if (const std::optional<Failure> failure = ReadPalette(parser, options, palette))
        return failure;
    const bool blank = parser.isSet(options.blank);
    // Any picture-only option counts as styling, which text output cannot carry.
    const bool styled = blank || parser.isSet(options.palette) || parser.isSet(options.grey);
    if (format == Format::Text && styled)
        return Failure{kExitUsage, "--blank, --palette und --grey gelten f\u00FCr Bilder"};

    if (parser.isSet(options.shells) || parser.isSet(options.ion)) {
        const QCommandLineOption& option =
            parser.isSet(options.shells) ? options.shells : options.ion;
        const QString text = parser.value(option);
        const std::optional<int> z = ElementNamed(text);
        if (!z)
            return Failure{kExitUsage, UnknownElement(text)};
        // The chosen option is told apart by its address, since it refers to one of the members.
        if (&option == &options.ion) {
            if (format != Format::Text)
                return Failure{kExitUsage, "--ion schreibt Text: in die Standardausgabe oder "
                                           "eine .txt-Datei; das Bild zeichnet --shells"};
            return WriteOutput(output, out, QByteArray::fromStdString(tools::IonText(*z)));
        }
        const tools::ShellPictureOptions pictureOptions{palette, blank};
        switch (*format) {
        case Format::Text:
            // Text for --shells is two lines: the shell line and its description.
            return WriteOutput(output, out,
                               QByteArray::fromStdString(tools::ShellLine(*z) + "\n" +
                                                         tools::ShellDescription(*z) + "\n"));
        case Format::Png:
            // Encoding runs in memory, so a failure here comes from the encoder; it is reported
            // with the write-failure exit code.
            if (std::optional<QByteArray> bytes = PngBytes(ShellImage(*z, pictureOptions, scale)))
                return WriteOutput(output, out, *bytes);
            return Failure{kExitWriteFailed, "das Bild l\u00E4sst sich nicht als PNG kodieren"};
        case Format::Svg:
            return WriteOutput(output, out, ShellSvg(*z, pictureOptions));
        case Format::Pdf:
            return WriteOutput(output, out, ShellPdf(*z, pictureOptions, PageFooter()));
        }
    }

    // Neither --shells nor --ion is set here, so the trend task runs.
    const QString text = parser.value(options.trend);
    const table::Property* property = TrendPropertyNamed(text);
    if (!property)
        return Failure{kExitUsage, "keine Eigenschaft mit Zahlenwerten: " + Quoted(text) +
                                       ", erwartet wird eine von: " + TrendPropertyList()};
    // Checked after the property, so an unknown property is reported first.
    if (parser.isSet(options.period) && parser.isSet(options.group))
        return Failure{kExitUsage, "--period und --group schlie\u00DFen einander aus"};
    tools::TrendSelection selection;
    if (parser.isSet(options.period)) {
        const QString number = parser.value(options.period);
        // Periods 1 to 7 and groups 1 to 18 are accepted as whole numbers in range; without either
        // option the selection keeps its default.
        const std::optional<int> period = WholeNumber(number, 1, 7);
        if (!period)
            return Failure{kExitUsage,
                           "ung\u00FCltige Periode " + Quoted(number) + ", erwartet wird 1 bis 7"};
        selection = tools::TrendSelection::Period(*period);
    }
    if (parser.isSet(options.group)) {
        const QString number = parser.value(options.group);
        const std::optional<int> group = WholeNumber(number, 1, 18);
        if (!group)
            return Failure{kExitUsage,
                           "ung\u00FCltige Gruppe " + Quoted(number) + ", erwartet wird 1 bis 18"};
        selection = tools::TrendSelection::Group(*group);
    }
    const tools::TrendPlot plot = tools::BuildTrend(*property, selection);
    const tools::TrendPlotOptions plotOptions{palette, blank};
    switch (*format) {
    case Format::Text: {
        // The values as a table, the alternative to the picture for a screen reader.
        QByteArray list = QByteArray::fromStdString(plot.title) + '\n';
        for (const tools::TrendPoint& point : plot.points)
            list += QByteArray::fromStdString(tools::PointText(point)) + '\n';
        return WriteOutput(output, out, list);
    }
    case Format::Png:
        if (std::optional<QByteArray> bytes = PngBytes(TrendImage(plot, plotOptions, scale)))
            return WriteOutput(output, out, *bytes);
        return Failure{kExitWriteFailed, "das Bild l\u00E4sst sich nicht als PNG kodieren"};
    case Format::Svg:
        return WriteOutput(output, out, TrendSvg(plot, plotOptions));
    case Format::Pdf:
        return WriteOutput(output, out, TrendPdf(plot, plotOptions, PageFooter()));
    }
    return std::nullopt;
}

} // namespace

// Rasterises the shell picture at `scale`; its logical width depends on the element, and its
// height is the fixed picture height.
QImage ShellImage(int z, const tools::ShellPictureOptions& options, double scale) {
    platform::ImageCanvas canvas(tools::ShellPictureWidth(z), tools::kPictureHeight, nullptr,
                                 scale);
    tools::DrawShellPicture(canvas, z, options);
    return canvas.Image();
}

QByteArray ShellSvg(int z, const tools::ShellPictureOptions& options) {
    // The SVG and PDF routes share DrawShellPicture with the PNG route, so all three show the same
    // picture.
    return Svg(tools::ShellPictureWidth(z), tools::kPictureHeight, ShellTitle(z),
               [&](platform::Canvas& canvas) { tools::DrawShellPicture(canvas, z, options); });
}

QByteArray ShellPdf(int z, const tools::ShellPictureOptions& options, const QString& footer) {
    return Pdf(tools::ShellPictureWidth(z), tools::kPictureHeight, ShellTitle(z), footer,
               [&](platform::Canvas& canvas) { tools::DrawShellPicture(canvas, z, options); });
}

QImage TrendImage(const tools::TrendPlot& plot, const tools::TrendPlotOptions& options,
                  double scale) {
    platform::ImageCanvas canvas(plot.width, plot.height, nullptr, scale);
    tools::DrawTrend(canvas, plot, options);
    return canvas.Image();
}

QByteArray TrendSvg(const tools::TrendPlot& plot, const tools::TrendPlotOptions& options) {
    return Svg(plot.width, plot.height, QString::fromStdString(plot.title),
               [&](platform::Canvas& canvas) { tools::DrawTrend(canvas, plot, options); });
}

QByteArray TrendPdf(const tools::TrendPlot& plot, const tools::TrendPlotOptions& options,
                    const QString& footer) {
    return Pdf(plot.width, plot.height, QString::fromStdString(plot.title), footer,
               [&](platform::Canvas& canvas) { tools::DrawTrend(canvas, plot, options); });
}

QString ToolHelp() {
    return "\nAtombau und Trends:\n"
           "  --shells <Z>       Schreibt die Schalen des Elements <Z> (1 bis 118 oder sein\n"
           "                     Symbol), mit --output .png, .svg oder .pdf als Bild mit\n"
           "                     Elektronenschreibweise und Ion.\n"
           "  --ion <Z>          Schreibt das Ion nach der Edelgasregel oder warum es keines\n"
           "                     gibt.\n"
           "  --trend <P>        Zeichnet die Eigenschaft <P> \u00FCber der Ordnungszahl, mit\n"
           "                     --output .png, .svg oder .pdf; ohne Bild ihre Werte als Text.\n"
           "  --period <N>       Nur die Periode <N> (1 bis 7).\n"
           "  --group <G>        Nur die Gruppe <G> (1 bis 18).\n"
           "  --blank            Arbeitsblatt: leere Schalen, Achsen ohne Werte.\n";
}

std::optional<QString> OptionWithoutItsCommand(const QString& name) {
    // Only --period and --group depend on another option; every other name gets no value.
    if (name == "period" || name == "group")
        return Dashed(name) + " gilt nur f\u00FCr --trend";
    return std::nullopt;
}

std::optional<int> RunToolExport(const QStringList& arguments, QIODevice& out, QIODevice& err) {
    // Scans the arguments after the first, the program name, for the three task options written
    // alone or as --option=value; the min guards an empty list. Without any of them no value is
    // returned and the arguments are left to the caller.
    const bool named =
        std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                    [](const QString& argument) {
                        for (const char* option : {"--shells", "--ion", "--trend"})
                            if (argument == option || argument.startsWith(QString(option) + "="))
                                return true;
                        return false;
                    });
    if (!named)
        return std::nullopt;
    const auto fail = [&](const Failure& failure) {
        // Each failure becomes one line on `err`: the tool's name, a colon and the message. Its
        // exit code is returned.
        err.write((QString::fromUtf8(kToolName) + ": " + failure.message + '\n').toUtf8());
        return failure.exitCode;
    };
    QCommandLineParser parser;
    const ToolOptions options;
    for (const QCommandLineOption* option : options.All())
        parser.addOption(*option);
    // A failed parse is explained as closely as the arguments allow, in this order: an unknown
    // option, then a valued option standing last with nothing after it, then a flag given a value
    // with =, and otherwise the parser's own text.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return fail({kExitUsage, "unbekannte Option " +
                                         Quoted(Dashed(parser.unknownOptionNames().first())) +
                                         " bei --shells, --ion und --trend"});
        // Tells whether `argument` is exactly a dashed option name: of a valued option when
        // `takesValue` is true, of a flag when it is false. Example: named("-o", true) is true,
        // named("--blank", true) is false.
        const auto named = [&](const QString& argument, bool takesValue) {
            for (const QCommandLineOption* option : options.All())
                for (const QString& name : option->names())
                    if (argument == Dashed(name) && option->valueName().isEmpty() != takesValue)
                        return true;
            return false;
        };
        // Only the last argument can lack its value, because the parser takes any later argument
        // as the value.
        if (named(arguments.last(), true))
            return fail({kExitUsage, Quoted(arguments.last()) + " braucht einen Wert"});
        // Only long forms are checked, and equals > 0 requires a name before the =; for --grey=1
        // the name --grey is quoted in the message.
        for (const QString& argument : arguments.mid(1))
            if (const qsizetype equals = argument.indexOf(u'=');
                argument.startsWith("--") && equals > 0 && named(argument.left(equals), false))
                return fail({kExitUsage, Quoted(argument.left(equals)) + " nimmt keinen Wert"});
        return fail({kExitUsage, "die Optionen lassen sich nicht lesen: " + parser.errorText()});
    }
    if (const std::optional<Failure> failure = Run(parser, options, out))
        return fail(*failure);
    return kExitSuccess;
}

} // namespace pse::app
