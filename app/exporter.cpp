#include "exporter.h"

#include "bond_type.h"
#include "element_tables.h"
#include "german_number.h"
#include "grid_geometry.h"
#include "image_canvas.h"
#include "isotope_chart.h"
#include "listing.h"
#include "molar_mass.h"
#include "number_format.h"
#include "numbers.h"
#include "paint_pass.h"
#include "properties.h"
#include "quoted.h"
#include "safe_file.h"
#include "tool_export.h"
#include "worksheet.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <variant>
#include <vector>

namespace pse::app {

std::optional<int> WholeNumber(const QString& text, int low, int high) {
    if (text.trimmed() != text)
        return std::nullopt;
    const std::optional<std::int32_t> value = data::ParseInteger(text.toStdString());
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return *value;
}

QString Quoted(const QString& text) {
    return QString::fromStdString(tools::Quoted(platform::FileNameBytes(text).toStdString()));
}

Output ReadOutput(const QString& name) {
    if (name == "-")
        return {name, true, false};
    const QByteArray path = platform::FileNameBytes(name);
    const bool standardOutput = platform::IsStandardOutput(path);
    return {name, standardOutput, standardOutput || platform::IsDeviceOrPipe(path)};
}

std::optional<Failure> WriteOutput(const Output& output, QIODevice& out, const QByteArray& bytes) {
    if (output.standardOutput) {
        if (const std::optional<QString> reason = platform::WriteWholeStream(out, bytes))
            return Failure{kExitWriteFailed,
                           "die Standardausgabe l\u00E4sst sich nicht schreiben: " + *reason};
        return std::nullopt;
    }
    if (const std::optional<QString> reason =
            platform::WriteWholeFile(platform::FileNameBytes(output.name), bytes))
        return Failure{kExitWriteFailed,
                       Quoted(output.name) + " l\u00E4sst sich nicht schreiben: " + *reason};
    return std::nullopt;
}

namespace {

// The family captions as a list for messages: "Leichtmetalle, Metalle, ..., Aktinide".
QString FamilyList() {
    QStringList captions;
    for (int item = 0; item < table::kHistoryItem; ++item)
        captions << QString::fromUtf8(table::kFilterCaptions[std::size_t(item)]);
    return captions.join(", ");
}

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
    Output output;
};

struct Options {
    QCommandLineOption help{{"h", "help"}, "Zeigt diese Hilfe."};
    QCommandLineOption version{{"v", "version"}, "Nennt die Version."};
    QCommandLineOption property{{"p", "property"},
                                "F\u00E4rbt die Tabelle nach der Eigenschaft <P>: ihre Nummer 0 "
                                "bis " +
                                    QString::number(table::kPropertyCount - 1) +
                                    " oder ihre Bezeichnung (siehe --list-properties). Vorgabe 0.",
                                "P"};
    QCommandLineOption year{
        {"y", "year"}, "Zeigt nur die bis zum Jahr <J> entdeckten Elemente (1500 bis 2010).", "J"};
    QCommandLineOption temperature{{"t", "temperature"},
                                   "Temperatur in Grad Celsius f\u00FCr den Aggregatzustand "
                                   "(-273 bis 1000). Vorgabe 20.",
                                   "T"};
    QCommandLineOption hide{
        "hide",
        "Blendet die Familie <F> aus, eine von: " + FamilyList() + ". Darf mehrmals stehen.", "F"};
    QCommandLineOption blank{"blank",
                             "L\u00E4sst f\u00FCr ein Arbeitsblatt die Symbole (symbols), die "
                             "Ordnungszahlen (numbers) oder beides (all) in den Zellen weg.",
                             "WAS"};
    QCommandLineOption grey{"grey", "F\u00E4rbt die Klassen in Graustufen, f\u00FCr "
                                    "Schwarz-Wei\u00DF-Drucker (wie --palette grau)."};
    QCommandLineOption palette{"palette",
                               "Farben der Klassen: klassisch (die des Fensters), kontrast (auch "
                               "bei Farbsehschw\u00E4che unterscheidbar) oder grau. Vorgabe "
                               "klassisch.",
                               "FARBEN"};
    QCommandLineOption element{{"e", "element"},
                               "Schreibt statt der Tabelle das Element <Z> (1 bis 118 oder sein "
                               "Symbol, etwa Fe): seine Details in eine .txt-Datei oder mit \"-\" "
                               "in die Standardausgabe, seine Isotopengrafik in eine .png-Datei.",
                               "Z"};
    QCommandLineOption scale{{"s", "scale"},
                             "Zeichnet Bilder <N>-mal so gro\u00DF, scharf in dieser "
                             "Aufl\u00F6sung, f\u00FCr den Druck: ein Faktor von 0.5 bis 8 mit "
                             "Dezimalpunkt. Vorgabe 1.",
                             "N"};
    QCommandLineOption output{{"o", "output"},
                              "Schreibt nach <DATEI>: die Tabelle als .png, .svg oder .pdf (eine "
                              "Seite mit Titelzeile); die Details eines Elements als .txt oder "
                              "mit \"-\" in die Standardausgabe, seine Isotopengrafik als .png, "
                              "beides als .svg oder .pdf. Ein Ger\u00E4t, eine Pipe und ein Name "
                              "der Standardausgabe (/dev/stdout) nehmen die Tabelle als PNG und "
                              "Details als Text; in die Standardausgabe wird dabei geschrieben, "
                              "wie sie ge\u00F6ffnet ist, auch wenn sie eine Datei ist.",
                              "DATEI"};
    QCommandLineOption page{"page", "Papierformat einer PDF-Seite: A4, A3 oder letter. Vorgabe A4.",
                            "FORMAT"};
    QCommandLineOption portrait{"portrait", "Stellt eine PDF-Seite hoch statt quer."};
    QCommandLineOption molarMass{"molar-mass",
                                 "Gibt die molare Masse der Formel <FORMEL> aus, etwa "
                                 "CuSO4\u00B75H2O oder [Fe(CN)6]4-, mit den Massenanteilen der "
                                 "Elemente, und endet. Die erste Zeile lautet M(FORMEL) = ... "
                                 "g/mol, ohne ein Zustandssymbol wie (aq); eine ung\u00FCltige "
                                 "Formel endet mit 1.",
                                 "FORMEL"};
    QCommandLineOption mass{"mass",
                            "Masse in Gramm zu --molar-mass, mit Dezimalkomma oder -punkt: gibt "
                            "auch die Stoffmenge n = m/M aus.",
                            "G"};
    QCommandLineOption bond{"bond",
                            "Gibt \u0394EN und den Bindungstyp der Elemente <A> und B aus, B "
                            "als Argument danach: --bond Na Cl (Symbole oder Ordnungszahlen), "
                            "und endet.",
                            "A"};
    QCommandLineOption bondThresholds{"bond-thresholds",
                                      "Grenzen der Bindungstypen zu --bond: 0,4/1,7 oder "
                                      "0,5/1,8. Vorgabe 0,4/1,7.",
                                      "GRENZEN"};
    QCommandLineOption bondRule{"bond-rule",
                                "Regel zu --bond: schulbuch (die Art der Elemente entscheidet, "
                                "\u0394EN nur die Polarit\u00E4t zweier Nichtmetalle) oder en "
                                "(\u0394EN allein). Vorgabe schulbuch.",
                                "REGEL"};
    QCommandLineOption listProperties{"list-properties",
                                      "Listet die Nummern und Bezeichnungen der Eigenschaften, "
                                      "mit --output in jene Datei (.txt), und endet."};

    // In the order of the help.
    std::vector<const QCommandLineOption*> All() const {
        return {&property,       &year,     &temperature,    &hide,  &blank,
                &grey,           &palette,  &element,        &scale, &output,
                &page,           &portrait, &molarMass,      &mass,  &bond,
                &bondThresholds, &bondRule, &listProperties, &help,  &version};
    }

    explicit Options(QCommandLineParser& parser) {
        for (const QCommandLineOption* option : All())
            parser.addOption(*option);
    }
};

// The option as the user wrote it: "-p" or "--property".
QString Dashed(const QString& name) {
    return (name.size() > 1 ? "--" : "-") + name;
}

// `text` wrapped at word boundaries to lines of at most 79 columns, after `first` (itself at most
// `indent` wide) and then under it at `indent`.
QString Wrapped(const QString& first, const QString& text, qsizetype indent) {
    constexpr qsizetype kWidth = 79;
    QString wrapped;
    QString line = first.leftJustified(indent);
    for (const QString& word : text.split(u' ')) {
        if (line.size() > indent && line.size() + 1 + word.size() > kWidth) {
            wrapped += line + '\n';
            line = QString(indent, u' ');
        }
        line += (line.size() > indent ? " " : "") + word;
    }
    return wrapped + line + '\n';
}

// The help: usage, what the tool does, and every option with its description.
QString HelpText(const Options& options) {
    QStringList columns;
    for (const QCommandLineOption* option : options.All()) {
        QStringList names;
        for (const QString& name : option->names())
            names << Dashed(name);
        QString column = "  " + names.join(", ");
        if (!option->valueName().isEmpty())
            column += " <" + option->valueName() + '>';
        columns << column;
    }
    qsizetype indent = 0;
    for (const QString& column : columns)
        indent = std::max(indent, column.size() + 2);

    QString help = "Aufruf: " + QString::fromUtf8(kToolName) + " [Optionen] --output DATEI\n" +
                   "       " + QString::fromUtf8(kToolName) + " --molar-mass FORMEL [--mass G]\n" +
                   "       " + QString::fromUtf8(kToolName) + " --bond A B\n" +
                   Wrapped({},
                           "Schreibt das Periodensystem, die Details eines Elements oder seine "
                           "Isotopengrafik f\u00FCr Unterrichtsmaterial, so wie das Fenster sie "
                           "zeigt.",
                           0) +
                   "\nOptionen:\n";
    for (std::size_t i = 0; i < options.All().size(); ++i)
        help += Wrapped(columns[qsizetype(i)], options.All()[i]->description(), indent);
    return help + ToolHelp();
}

// Why the command line could not be read, naming the option as it was given.
Failure ParseFailure(const QCommandLineParser& parser, const Options& options,
                     const QStringList& arguments) {
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString unknown = parser.unknownOptionNames()[0];
        if (const std::optional<QString> belongs = OptionWithoutItsCommand(unknown))
            return {kExitUsage, *belongs};
        return {kExitUsage,
                "unbekannte Option " + Quoted(Dashed(unknown)) + ", --help nennt alle Optionen"};
    }
    const auto named = [&](const QString& argument, bool takesValue) {
        for (const QCommandLineOption* option : options.All())
            for (const QString& name : option->names())
                if (argument == Dashed(name) && option->valueName().isEmpty() != takesValue)
                    return true;
        return false;
    };
    if (arguments.size() > 1 && named(arguments.last(), true))
        return {kExitUsage, Quoted(arguments.last()) + " braucht einen Wert"};
    for (const QString& argument : arguments.mid(1))
        if (const qsizetype equals = argument.indexOf(u'=');
            argument.startsWith("--") && equals > 0 && named(argument.left(equals), false))
            return {kExitUsage, Quoted(argument.left(equals)) + " nimmt keinen Wert"};
    return {kExitUsage, "die Optionen lassen sich nicht lesen: " + parser.errorText()};
}

// Every option but --hide may be given once: a second value would silently win over the first.
std::optional<Failure> RepeatedOption(const QCommandLineParser& parser, const Options& options) {
    for (const QCommandLineOption* option : options.All()) {
        if (option == &options.hide)
            continue;
        qsizetype given = 0;
        for (const QString& name : parser.optionNames())
            given += option->names().contains(name);
        if (given > 1)
            return Failure{kExitUsage, Dashed(option->names().last()) +
                                           " steht mehrmals, jede Option au\u00DFer --hide "
                                           "gilt nur einmal"};
    }
    return std::nullopt;
}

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
            return Usage("unbekannte Eigenschaft " + Quoted(text) + ", erwartet wird 0 bis " +
                         QString::number(table::kPropertyCount - 1) +
                         " oder eine Bezeichnung aus --list-properties");
        view.propertyKind = *kind;
    }
    if (parser.isSet(options.year)) {
        const QString text = parser.value(options.year);
        const std::optional<int> year = WholeNumber(text, 1500, 2010);
        if (!year)
            return Usage("ung\u00FCltiges Jahr " + Quoted(text) +
                         ", erwartet wird eine ganze Zahl von 1500 bis 2010");
        view.filter[table::kHistoryItem] = true;
        view.year = *year;
    }
    if (parser.isSet(options.temperature)) {
        const QString text = parser.value(options.temperature);
        const std::optional<int> temperature = WholeNumber(text, -273, 1000);
        if (!temperature)
            return Usage("ung\u00FCltige Temperatur " + Quoted(text) +
                         ", erwartet wird eine ganze Zahl von -273 bis 1000");
        view.temperature = *temperature;
    }
    for (const QString& text : parser.values(options.hide)) {
        const std::optional<int> item = FamilyItemNamed(text);
        if (!item)
            return Usage("unbekannte Familie " + Quoted(text) +
                         ", erwartet wird eine von: " + FamilyList());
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
            return Usage("unbekannte Angabe " + Quoted(what) +
                         " f\u00FCr --blank, erwartet wird symbols, numbers oder all");
    }
    if (parser.isSet(options.grey))
        view.palette = table::Palette::Grey;
    if (parser.isSet(options.palette)) {
        const QString colours = parser.value(options.palette);
        const std::optional<table::Palette> named = table::PaletteNamed(colours.toStdString());
        if (!named)
            return Usage("unbekannte Farben " + Quoted(colours) +
                         ", erwartet wird klassisch, kontrast oder grau");
        const table::Palette palette = *named;
        if (parser.isSet(options.grey) && palette != table::Palette::Grey)
            return Usage("--grey und --palette nennen verschiedene Farben");
        view.palette = palette;
    }
    return view;
}

Failure UnknownType(const Output& output, const QString& expected) {
    return Usage("unbekannter Ausgabetyp " + Quoted(output.name) + ", " + expected);
}

constexpr char kScaleForPng[] =
    "--scale gilt f\u00FCr .png-Bilder, SVG und PDF werden in Formen gezeichnet";

// The job the options ask for, or why there is none. Checks everything before anything is
// written.
std::variant<Job, Failure> ReadJob(const QCommandLineParser& parser, const Options& options) {
    if (!parser.positionalArguments().isEmpty())
        return Usage("unerwartetes Argument " + Quoted(parser.positionalArguments().first()));

    Job job;
    if (parser.isSet(options.scale)) {
        const QString text = parser.value(options.scale);
        const std::optional<double> scale = data::ParseNumber(text.toStdString());
        if (text.trimmed() != text || !scale || !(*scale >= kMinScale && *scale <= kMaxScale))
            return Usage("ung\u00FCltiger Ma\u00DFstab " + Quoted(text) +
                         ", erwartet wird eine Zahl von " + QString::number(kMinScale) + " bis " +
                         QString::number(kMaxScale));
        job.scale = *scale;
    }

    if (!parser.isSet(options.output))
        return Usage("keine Ausgabe angegeben, bitte --output DATEI nennen");
    job.output = ReadOutput(parser.value(options.output));
    const QString& name = job.output.name;
    const bool toOut = name == "-";
    const bool png = name.endsWith(".png", Qt::CaseInsensitive);
    const bool txt = name.endsWith(".txt", Qt::CaseInsensitive);
    const bool svg = name.endsWith(".svg", Qt::CaseInsensitive);
    const bool pdf = name.endsWith(".pdf", Qt::CaseInsensitive);
    const bool stream = job.output.stream;
    if ((parser.isSet(options.page) || parser.isSet(options.portrait)) && !pdf)
        return Usage("--page und --portrait gelten f\u00FCr .pdf-Seiten");
    if (parser.isSet(options.page)) {
        const QString size = parser.value(options.page);
        if (size.compare("A4", Qt::CaseInsensitive) == 0)
            job.page.size = QPageSize::A4;
        else if (size.compare("A3", Qt::CaseInsensitive) == 0)
            job.page.size = QPageSize::A3;
        else if (size.compare("letter", Qt::CaseInsensitive) == 0)
            job.page.size = QPageSize::Letter;
        else
            return Usage("unbekanntes Papierformat " + Quoted(size) +
                         ", erwartet wird A4, A3 oder letter");
    }
    if (parser.isSet(options.portrait))
        job.page.orientation = QPageLayout::Portrait;

    if (!parser.isSet(options.element)) {
        if (toOut)
            return Usage("ein Bild l\u00E4sst sich nicht mit \"-\" in die Standardausgabe "
                         "schreiben, bitte eine Datei oder /dev/stdout nennen");
        if (!png && !svg && !pdf && !stream)
            return UnknownType(job.output, "die Tabelle wird als .png, .svg oder .pdf geschrieben");
        job.format = svg ? Job::Format::Svg : pdf ? Job::Format::Pdf : Job::Format::Png;
        if (parser.isSet(options.scale) && job.format != Job::Format::Png)
            return Usage(kScaleForPng);
        std::variant<table::ViewState, Failure> view = ReadView(parser, options);
        if (auto* failure = std::get_if<Failure>(&view))
            return *failure;
        job.view = std::get<table::ViewState>(view);
        return job;
    }

    for (const QCommandLineOption* tableOption :
         {&options.property, &options.year, &options.temperature, &options.hide, &options.blank,
          &options.grey, &options.palette})
        if (parser.isSet(*tableOption))
            return Usage(Dashed(tableOption->names().last()) +
                         " gilt f\u00FCr die Tabelle, nicht f\u00FCr --element");
    const QString element = parser.value(options.element);
    const std::optional<int> z = ElementNamed(element);
    if (!z)
        return Usage("unbekanntes Element " + Quoted(element) +
                     ", erwartet wird 1 bis 118 oder ein Symbol wie Fe");
    if (!table::IsOnTable(*z))
        return Usage("das Element " + QString::number(*z) +
                     " hat keine Zelle in der Tabelle und l\u00E4sst sich nicht zeigen");
    job.element = *z;

    if (png) {
        job.kind = Job::Kind::Chart;
        return job;
    }
    if (svg || pdf) {
        if (parser.isSet(options.scale))
            return Usage(kScaleForPng);
        job.kind = Job::Kind::Details;
        job.format = svg ? Job::Format::Svg : Job::Format::Pdf;
        return job;
    }
    if (!toOut && !txt && !stream)
        return UnknownType(job.output, "die Details werden als .txt geschrieben, die "
                                       "Isotopengrafik als .png, beides als .svg oder .pdf");
    if (parser.isSet(options.scale))
        return Usage("--scale gilt f\u00FCr Bilder, nicht f\u00FCr den Text der Details");
    job.kind = Job::Kind::Listing;
    return job;
}

// Help, lists and results without --output: to standard output as it is open.
std::optional<Failure> WriteOut(QIODevice& out, const QByteArray& bytes) {
    return WriteOutput(ReadOutput("-"), out, bytes);
}

std::variant<QByteArray, Failure> Png(const QImage& image) {
    if (std::optional<QByteArray> bytes = PngBytes(image))
        return *std::move(bytes);
    return Failure{kExitWriteFailed, "das Bild l\u00E4sst sich nicht als PNG kodieren"};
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
            bytes = TablePdf(job.view, job.page, PageFooter());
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
        break;
    }
    if (const auto* failure = std::get_if<Failure>(&bytes))
        return *failure;
    return WriteOutput(job.output, out, std::get<QByteArray>(bytes));
}

// The property list, to standard output or to the output given: text, as a .txt file, "-" or a
// stream.
std::optional<Failure> ListProperties(const QCommandLineParser& parser, const Options& options,
                                      QIODevice& out) {
    QByteArray list;
    for (const table::Property& property : table::kProperties)
        list += QByteArray::number(table::Index(property.kind)) + '\t' +
                QByteArray(property.caption.data(), qsizetype(property.caption.size())) + '\n';
    if (!parser.isSet(options.output))
        return WriteOut(out, list);
    const Output output = ReadOutput(parser.value(options.output));
    if (!output.standardOutput && !output.stream &&
        !output.name.endsWith(".txt", Qt::CaseInsensitive))
        return UnknownType(output, "die Liste der Eigenschaften wird als .txt geschrieben");
    return WriteOutput(output, out, list);
}

// A formula's or an element pair's result takes no option but its own `allowed` ones.
std::optional<Failure> OnlyWith(const QCommandLineParser& parser, const Options& options,
                                const QCommandLineOption& tool,
                                std::initializer_list<const QCommandLineOption*> allowed) {
    for (const QCommandLineOption* option : options.All())
        if (option != &tool && parser.isSet(*option) &&
            std::find(allowed.begin(), allowed.end(), option) == allowed.end())
            return Usage(Dashed(option->names().last()) + " gilt nicht f\u00FCr " +
                         Dashed(tool.names().last()));
    return std::nullopt;
}

// A bad formula is no usage error: the tool ran and found the formula wrong.
constexpr int kExitBadFormula = 1;

QByteArray Lines(const std::vector<std::string>& lines) {
    QByteArray text;
    for (const std::string& line : lines)
        text += QByteArray::fromStdString(line) + '\n';
    return text;
}

std::optional<Failure> MolarMassText(const QCommandLineParser& parser, const Options& options,
                                     QIODevice& out) {
    if (const std::optional<Failure> failure =
            OnlyWith(parser, options, options.molarMass, {&options.mass}))
        return failure;
    if (!parser.positionalArguments().isEmpty())
        return Usage("unerwartetes Argument " + Quoted(parser.positionalArguments().first()));
    std::optional<double> grams;
    if (parser.isSet(options.mass)) {
        const QString text = parser.value(options.mass);
        grams = tools::ParseGrams(text.toStdString());
        if (!grams)
            return Usage("ung\u00FCltige Masse " + Quoted(text) +
                         ", erwartet wird eine Zahl \u00FCber 0 in Gramm wie 12,5");
    }
    // The formula's bytes as given, so that one that is not UTF-8 is reported as such.
    const QString formula = parser.value(options.molarMass);
    const QByteArray bytes = platform::FileNameBytes(formula);
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    const tools::MolarMassCalculation result = tools::CalculateMolarMass(text);
    if (result.error)
        return Failure{kExitBadFormula,
                       Quoted(formula) + ": " + QString::fromStdString(result.error->message) +
                           " (Zeichen " + QString::number(result.error->position.charOffset + 1) +
                           ")"};
    return WriteOut(out, Lines(tools::MolarMassLines(text, result, grams)));
}

std::optional<Failure> BondText(const QCommandLineParser& parser, const Options& options,
                                QIODevice& out) {
    if (const std::optional<Failure> failure =
            OnlyWith(parser, options, options.bond, {&options.bondThresholds, &options.bondRule}))
        return failure;
    const QStringList rest = parser.positionalArguments();
    if (rest.isEmpty())
        return Usage("--bond braucht zwei Elemente, etwa --bond Na Cl");
    if (rest.size() > 1)
        return Usage("unerwartetes Argument " + Quoted(rest[1]));
    std::array<int, 2> pair{};
    const std::array<QString, 2> texts{parser.value(options.bond), rest[0]};
    for (std::size_t k = 0; k < pair.size(); ++k) {
        const std::optional<int> z = ElementNamed(texts[k]);
        if (!z)
            return Usage(UnknownElement(texts[k]));
        pair[k] = *z;
    }
    tools::BondThresholds thresholds = tools::kThresholds04;
    if (parser.isSet(options.bondThresholds)) {
        const QString text = parser.value(options.bondThresholds);
        QString plain = text;
        plain.replace(u',', u'.');
        if (plain == "0.5/1.8")
            thresholds = tools::kThresholds05;
        else if (plain != "0.4/1.7")
            return Usage("unbekannte Grenzen " + Quoted(text) +
                         ", erwartet wird 0,4/1,7 oder 0,5/1,8");
    }
    tools::BondRule rule = tools::BondRule::Schoolbook;
    if (parser.isSet(options.bondRule)) {
        const QString text = parser.value(options.bondRule);
        if (text.compare("en", Qt::CaseInsensitive) == 0)
            rule = tools::BondRule::DeltaEn;
        else if (text.compare("schulbuch", Qt::CaseInsensitive) != 0)
            return Usage("unbekannte Regel " + Quoted(text) + ", erwartet wird schulbuch oder en");
    }
    return WriteOut(
        out, Lines(tools::BondLines(tools::ClassifyBond(pair[0], pair[1], rule, thresholds))));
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

QString UnknownElement(const QString& text) {
    QString message =
        "unbekanntes Element " + Quoted(text) + ", erwartet wird 1 bis 118 oder ein Symbol wie Fe";
    if (const std::optional<int> meant = tools::ElementIgnoringCase(text.toStdString()))
        message += "; meinten Sie " + QString::fromUtf8(data::ElementSymbol(*meant)) + '?';
    return message;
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
    if (const std::optional<int> code = RunToolExport(arguments, out, err))
        return *code;
    const auto fail = [&](const Failure& failure) {
        err.write((QString::fromUtf8(kToolName) + ": " + failure.message + '\n').toUtf8());
        return failure.exitCode;
    };

    QCommandLineParser parser;
    const Options options(parser);
    if (!parser.parse(arguments))
        return fail(ParseFailure(parser, options, arguments));
    if (const std::optional<Failure> repeated = RepeatedOption(parser, options))
        return fail(*repeated);

    std::optional<Failure> failure;
    if (parser.isSet(options.help)) {
        failure = WriteOut(out, HelpText(options).toUtf8());
    } else if (parser.isSet(options.version)) {
        failure = WriteOut(out, (QString::fromUtf8(kToolName) + ' ' +
                                 QCoreApplication::applicationVersion() + '\n')
                                    .toUtf8());
    } else if (parser.isSet(options.listProperties)) {
        failure = ListProperties(parser, options, out);
    } else if (parser.isSet(options.molarMass)) {
        failure = MolarMassText(parser, options, out);
    } else if (parser.isSet(options.bond)) {
        failure = BondText(parser, options, out);
    } else if (parser.isSet(options.mass)) {
        failure = Usage("--mass gilt nur mit --molar-mass");
    } else if (parser.isSet(options.bondThresholds) || parser.isSet(options.bondRule)) {
        failure =
            Usage(Dashed(parser.isSet(options.bondThresholds) ? "bond-thresholds" : "bond-rule") +
                  " gilt nur mit --bond");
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
