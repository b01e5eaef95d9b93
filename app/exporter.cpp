#include "exporter.h"

#include "element_tables.h"
#include "grid_geometry.h"
#include "image_canvas.h"
#include "isotope_chart.h"
#include "listing.h"
#include "number_format.h"
#include "numbers.h"
#include "paint_pass.h"
#include "properties.h"
#include "safe_file.h"
#include "worksheet.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIODevice>

#include <variant>

namespace pse::app {
namespace {

// `text` as a whole number from `low` to `high`, by the table's integer rule (data::ParseInteger)
// except that leading blanks are refused: on a command line they only come from a quoting slip.
std::optional<int> WholeNumber(const QString& text, int low, int high) {
    if (text.startsWith(u' '))
        return std::nullopt;
    const std::optional<std::int32_t> value = data::ParseInteger(text.toStdString());
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return *value;
}

// The family captions as a list for messages: "Leichtmetalle, Metalle, ..., Aktinide".
QString FamilyList() {
    QStringList captions;
    for (int item = 0; item < table::kHistoryItem; ++item)
        captions << QString::fromUtf8(table::kFilterCaptions[std::size_t(item)]);
    return captions.join(", ");
}

// What went wrong, as the one line the user sees, and the exit code.
struct Failure {
    int exitCode;
    QString message;
};

// One validated piece of work.
struct Job {
    enum class Kind { Table, Listing, Chart, Details }; // Details: chart and listing in shapes
    enum class Format { Png, Svg, Pdf };                // of the table and the details
    Kind kind = Kind::Table;
    Format format = Format::Png;
    PageFormat page;
    table::ViewState view;
    int element = 0;
    double scale = 1.0;
    QString output; // "-" for `out`
};

struct Options {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption property{{"p", "property"},
                                "Colour the table by property <P>: its number 0..19 or its "
                                "caption (see --list-properties). Default 0.",
                                "P"};
    QCommandLineOption year{
        {"y", "year"}, "Show only the elements discovered by year <Y> (1500..2010).", "Y"};
    QCommandLineOption temperature{{"t", "temperature"},
                                   "Temperature in degrees Celsius for the state of matter "
                                   "(-273..1000). Default 20.",
                                   "T"};
    QCommandLineOption hide{
        "hide", "Hide the family <F>, one of: " + FamilyList() + ". May be repeated.", "F"};
    QCommandLineOption blank{"blank",
                             "Leave the cells' symbols, numbers or all of them out, for a "
                             "worksheet: symbols, numbers or all.",
                             "WHAT"};
    QCommandLineOption grey{"grey", "Colour the classes in grey levels, for black-and-white "
                                    "printers (as --palette grau)."};
    QCommandLineOption palette{"palette",
                               "The classes' colours: klassisch (the window's), kontrast (told "
                               "apart with a colour-vision deficiency too) or grau. Default "
                               "klassisch.",
                               "COLOURS"};
    QCommandLineOption element{{"e", "element"},
                               "Write element <Z> (1..118 or its symbol, e.g. Fe) instead of the "
                               "table: its details to a .txt file or \"-\", its isotope chart to "
                               "a .png file.",
                               "Z"};
    QCommandLineOption scale{{"s", "scale"},
                             "Render pictures <N> times as large, sharp at that resolution, for "
                             "print: a decimal factor from 0.5 to 8. Default 1.",
                             "N"};
    QCommandLineOption output{{"o", "output"},
                              "Write to <FILE>: the table as .png, .svg or .pdf (a page with a "
                              "title line); an element's details as .txt or \"-\" for standard "
                              "output, its isotope chart as .png, or both as .svg or .pdf. A "
                              "device or a pipe takes the table as PNG and details as text.",
                              "FILE"};
    QCommandLineOption page{"page", "Paper size of a PDF: A4, A3 or letter. Default A4.", "SIZE"};
    QCommandLineOption portrait{"portrait", "Lay a PDF page upright instead of across."};
    QCommandLineOption listProperties{"list-properties",
                                      "List the property numbers and captions, then exit."};

    explicit Options(QCommandLineParser& parser)
        : help(parser.addHelpOption())
        , version(parser.addVersionOption()) {
        parser.addOptions({property, year, temperature, hide, blank, grey, palette, element, scale,
                           output, page, portrait, listProperties});
    }
};

Failure Usage(const QString& message) {
    return {kExitUsage, message};
}

// The table's view state from the table options, as the window builds it at cell width 40.
std::variant<table::ViewState, Failure> ReadView(const QCommandLineParser& parser,
                                                 const Options& options) {
    table::ViewState view = table::ShownView(table::PropertyKind::OxideCharacter);
    if (parser.isSet(options.property)) {
        const QString text = parser.value(options.property);
        const std::optional<table::PropertyKind> kind = PropertyKindNamed(text);
        if (!kind)
            return Usage(QString("unknown property '%1': expected 0..%2 or a caption from "
                                 "--list-properties")
                             .arg(text)
                             .arg(table::kPropertyCount - 1));
        view.propertyKind = *kind;
    }
    if (parser.isSet(options.year)) {
        const QString text = parser.value(options.year);
        const std::optional<int> year = WholeNumber(text, 1500, 2010);
        if (!year)
            return Usage(
                QString("invalid year '%1': expected a whole number from 1500 to 2010").arg(text));
        view.filter[table::kHistoryItem] = true;
        view.year = *year;
    }
    if (parser.isSet(options.temperature)) {
        const QString text = parser.value(options.temperature);
        const std::optional<int> temperature = WholeNumber(text, -273, 1000);
        if (!temperature)
            return Usage(QString("invalid temperature '%1': expected a whole number from -273 "
                                 "to 1000")
                             .arg(text));
        view.temperature = *temperature;
    }
    for (const QString& text : parser.values(options.hide)) {
        const std::optional<int> item = FamilyItemNamed(text);
        if (!item)
            return Usage(
                QString("unknown family '%1': expected one of %2").arg(text, FamilyList()));
        view.filter[std::size_t(*item)] = false;
    }
    if (parser.isSet(options.blank)) {
        const QString what = parser.value(options.blank);
        if (what.compare("symbols", Qt::CaseInsensitive) == 0)
            view.blank = table::Blank::Symbols;
        else if (what.compare("numbers", Qt::CaseInsensitive) == 0)
            view.blank = table::Blank::Numbers;
        else if (what.compare("all", Qt::CaseInsensitive) == 0)
            view.blank = table::Blank::All;
        else
            return Usage(
                QString("unknown --blank '%1': expected symbols, numbers or all").arg(what));
    }
    if (parser.isSet(options.grey))
        view.palette = table::Palette::Grey;
    if (parser.isSet(options.palette)) {
        const QString colours = parser.value(options.palette);
        table::Palette palette = table::Palette::Classic;
        if (colours.compare("kontrast", Qt::CaseInsensitive) == 0)
            palette = table::Palette::Kontrast;
        else if (colours.compare("grau", Qt::CaseInsensitive) == 0)
            palette = table::Palette::Grey;
        else if (colours.compare("klassisch", Qt::CaseInsensitive) != 0)
            return Usage(
                QString("unknown palette '%1': expected klassisch, kontrast or grau").arg(colours));
        if (parser.isSet(options.grey) && palette != table::Palette::Grey)
            return Usage("--grey and --palette name different colours");
        view.palette = palette;
    }
    return view;
}

// The job the options ask for, or why there is none. Checks everything before anything is
// written.
std::variant<Job, Failure> ReadJob(const QCommandLineParser& parser, const Options& options) {
    if (!parser.positionalArguments().isEmpty())
        return Usage(QString("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    Job job;
    if (parser.isSet(options.scale)) {
        const QString text = parser.value(options.scale);
        const std::optional<double> scale = data::ParseNumber(text.toStdString());
        if (text.startsWith(u' ') || !scale || !(*scale >= kMinScale && *scale <= kMaxScale))
            return Usage(QString("invalid scale '%1': expected a number from %2 to %3")
                             .arg(text)
                             .arg(kMinScale)
                             .arg(kMaxScale));
        job.scale = *scale;
    }

    if (!parser.isSet(options.output))
        return Usage("no output given: use --output FILE");
    job.output = parser.value(options.output);
    const bool toOut = job.output == "-";
    const bool png = job.output.endsWith(".png", Qt::CaseInsensitive);
    const bool txt = job.output.endsWith(".txt", Qt::CaseInsensitive);
    // A device or a pipe has no extension to go by: it takes the table as PNG, details as text.
    const bool stream = !toOut && platform::IsDeviceOrPipe(job.output);

    const bool svg = job.output.endsWith(".svg", Qt::CaseInsensitive);
    const bool pdf = job.output.endsWith(".pdf", Qt::CaseInsensitive);
    if ((parser.isSet(options.page) || parser.isSet(options.portrait)) && !pdf)
        return Usage("--page and --portrait apply to .pdf pages");
    if (parser.isSet(options.page)) {
        const QString size = parser.value(options.page);
        if (size.compare("A4", Qt::CaseInsensitive) == 0)
            job.page.size = QPageSize::A4;
        else if (size.compare("A3", Qt::CaseInsensitive) == 0)
            job.page.size = QPageSize::A3;
        else if (size.compare("letter", Qt::CaseInsensitive) == 0)
            job.page.size = QPageSize::Letter;
        else
            return Usage(QString("unknown page size '%1': expected A4, A3 or letter").arg(size));
    }
    if (parser.isSet(options.portrait))
        job.page.orientation = QPageLayout::Portrait;

    if (!parser.isSet(options.element)) {
        if (toOut)
            return Usage("a picture cannot be written to standard output: give a file");
        if (!png && !svg && !pdf && !stream)
            return Usage(QString("unknown output type '%1': the table is written as .png, .svg "
                                 "or .pdf")
                             .arg(job.output));
        job.format = svg ? Job::Format::Svg : pdf ? Job::Format::Pdf : Job::Format::Png;
        if (parser.isSet(options.scale) && job.format != Job::Format::Png)
            return Usage("--scale applies to .png pictures: SVG and PDF are drawn in shapes");
        std::variant<table::ViewState, Failure> view = ReadView(parser, options);
        if (auto* failure = std::get_if<Failure>(&view))
            return *failure;
        job.view = std::get<table::ViewState>(view);
        return job;
    }

    for (const QCommandLineOption* tableOption :
         {&options.property, &options.year, &options.temperature, &options.hide, &options.blank,
          &options.grey})
        if (parser.isSet(*tableOption))
            return Usage(QString("--%1 applies to the table, not to --element")
                             .arg(tableOption->names().last()));
    const QString name = parser.value(options.element);
    const std::optional<int> z = ElementNamed(name);
    if (!z)
        return Usage(
            QString("unknown element '%1': expected 1..118 or a symbol such as Fe").arg(name));
    if (!data::IsOnTable(*z))
        return Usage(QString("element %1 has no cell in the table and cannot be shown").arg(*z));
    job.element = *z;

    if (png) {
        job.kind = Job::Kind::Chart;
        return job;
    }
    if (svg || pdf) {
        if (parser.isSet(options.scale))
            return Usage("--scale applies to .png pictures: SVG and PDF are drawn in shapes");
        job.kind = Job::Kind::Details;
        job.format = svg ? Job::Format::Svg : Job::Format::Pdf;
        return job;
    }
    if (!toOut && !txt && !stream)
        return Usage(QString("unknown output type '%1': use .txt for the details, .png for the "
                             "isotope chart, or .svg or .pdf for both")
                         .arg(job.output));
    if (parser.isSet(options.scale))
        return Usage("--scale applies to pictures, not to the text of the details");
    job.kind = Job::Kind::Listing;
    return job;
}

std::optional<Failure> WriteFile(const QString& path, const QByteArray& bytes) {
    if (const std::optional<QString> reason = platform::WriteWholeFile(path, bytes))
        return Failure{kExitWriteFailed, QString("cannot write '%1': %2").arg(path, *reason)};
    return std::nullopt;
}

std::optional<Failure> WriteOut(QIODevice& out, const QByteArray& bytes) {
    if (out.write(bytes) != bytes.size())
        return Failure{kExitWriteFailed, "cannot write to standard output"};
    return std::nullopt;
}

std::variant<QByteArray, Failure> Png(const QImage& image) {
    if (std::optional<QByteArray> bytes = PngBytes(image))
        return *std::move(bytes);
    return Failure{kExitWriteFailed, "cannot encode the picture as PNG"};
}

std::optional<Failure> Perform(const Job& job, QIODevice& out) {
    std::variant<QByteArray, Failure> bytes;
    switch (job.kind) {
    case Job::Kind::Table:
        switch (job.format) {
        case Job::Format::Png:
            bytes = Png(TablePicture(job.view, job.scale));
            break;
        case Job::Format::Svg:
            bytes = TableSvg(job.view);
            break;
        case Job::Format::Pdf:
            bytes = TablePdf(
                job.view, job.page,
                QStringLiteral("Periodensystem %1").arg(QCoreApplication::applicationVersion()));
            break;
        }
        break;
    case Job::Kind::Chart:
        bytes = Png(IsotopeChartPicture(job.element, job.scale));
        break;
    case Job::Kind::Details:
        bytes = job.format == Job::Format::Svg ? ElementSvg(job.element)
                                               : ElementPdf(job.element, job.page, PageFooter());
        break;
    case Job::Kind::Listing:
        bytes = DetailText(job.element, platform::UserDecimalSeparator());
        if (job.output == "-")
            return WriteOut(out, std::get<QByteArray>(bytes));
        break;
    }
    if (const auto* failure = std::get_if<Failure>(&bytes))
        return *failure;
    return WriteFile(job.output, std::get<QByteArray>(bytes));
}

} // namespace

std::optional<table::PropertyKind> PropertyKindNamed(const QString& text) {
    if (const std::optional<int> index = WholeNumber(text, 0, table::kPropertyCount - 1))
        return table::PropertyAt(*index);
    for (const table::Property& property : table::kProperties)
        if (text.compare(QString::fromUtf8(property.caption), Qt::CaseInsensitive) == 0)
            return property.kind;
    return std::nullopt;
}

std::optional<int> ElementNamed(const QString& text) {
    if (const std::optional<int> z = WholeNumber(text, 1, data::kElementCount))
        return z;
    for (int z = 1; z <= data::kElementCount; ++z)
        if (text == QString::fromUtf8(data::ElementSymbol(z)))
            return z;
    return std::nullopt;
}

std::optional<int> FamilyItemNamed(const QString& text) {
    for (int item = 0; item < table::kHistoryItem; ++item) // the families, not the history item
        if (text.compare(QString::fromUtf8(table::kFilterCaptions[std::size_t(item)]),
                         Qt::CaseInsensitive) == 0)
            return item;
    return std::nullopt;
}

QImage IsotopeChartPicture(int z, double scale) {
    platform::ImageCanvas canvas(details::kChartWidth, details::kChartHeight, nullptr, scale);
    // The separator shapes only the lines, not the abundances the chart is drawn from.
    details::DrawIsotopeChart(canvas, details::DescribeElement(z, ".").abundances);
    return canvas.Image();
}

QByteArray DetailText(int z, std::string_view decimalSeparator) {
    const details::ElementDetails shown = details::DescribeElement(z, decimalSeparator);
    QByteArray text = QByteArray::fromStdString(shown.heading) + '\n';
    for (const std::string& line : shown.lines)
        text += QByteArray::fromStdString(line) + '\n';
    return text;
}

int RunExport(const QStringList& arguments, QIODevice& out, QIODevice& err) {
    const auto fail = [&](const Failure& failure) {
        err.write(QString("%1: %2\n").arg(QString::fromUtf8(kToolName), failure.message).toUtf8());
        return failure.exitCode;
    };

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes the periodic table, an element's details or its isotope chart for teaching "
        "material, as the window shows them.");
    const Options options(parser);
    if (!parser.parse(arguments))
        return fail(Usage(parser.errorText()));

    std::optional<Failure> failure;
    if (parser.isSet(options.help)) {
        failure = WriteOut(out, parser.helpText().toUtf8());
    } else if (parser.isSet(options.version)) {
        failure = WriteOut(
            out, QString("%1 %2\n")
                     .arg(QString::fromUtf8(kToolName), QCoreApplication::applicationVersion())
                     .toUtf8());
    } else if (parser.isSet(options.listProperties)) {
        QByteArray list;
        for (const table::Property& property : table::kProperties)
            list += QByteArray::number(table::Index(property.kind)) + '\t' +
                    QByteArray(property.caption.data(), qsizetype(property.caption.size())) + '\n';
        failure = WriteOut(out, list);
    } else {
        const std::variant<Job, Failure> job = ReadJob(parser, options);
        if (const auto* invalid = std::get_if<Failure>(&job))
            failure = *invalid;
        else
            failure = Perform(std::get<Job>(job), out);
    }
    return failure ? fail(*failure) : kExitSuccess;
}

} // namespace pse::app
