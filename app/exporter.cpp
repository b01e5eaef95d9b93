/*
 * Reads and checks a whole command line against the tables of options and commands, then makes and
 * writes what it asks for. Run first picks which of the two --blank options to register, then
 * parses the line and refuses repeated options. It then picks one command and refuses options and
 * arguments that command does not take. Next it reads the scale, the output's format, the page and
 * the palette, and only then calls make. A text product is written as it is, and a sheet is
 * encoded in the request's format. RunExport prints any Failure as one line to err, so a usage
 * error leaves out untouched.
 */
#include "exporter.h"

#include "export_commands.h"
#include "numbers.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QIODevice>

#include <algorithm>

namespace pse::app {
namespace {

// Pictures are rendered this many times as large at most, and at least, for print and slides.
constexpr double kMinScale = 0.5;
// Used both as the bound and in the message, which prints "0.5" and "8". "--scale 8" passes and
// "8.5" is refused.
constexpr double kMaxScale = 8;

// The option as the user wrote it: "-p" or "--property".
QString Dashed(const QString& name) {
    // A one-letter name gets one dash: "p" gives "-p" and "property" gives "--property".
    return (name.size() > 1 ? "--" : "-") + name;
}

const Option& OptionWithId(const QString& id) {
    const std::vector<Option>& options = Options();
    // The result of find_if is dereferenced directly, so callers pass only ids that Options()
    // holds.
    return *std::find_if(options.begin(), options.end(),
                         [&](const Option& option) { return option.id == id; });
}

QString LongName(const QString& id) {
    // Takes the last of the names, which is the long one where it is listed last, as in {"p",
    // "property"}.
    return Dashed(OptionWithId(id).names.last());
}

// Two options share the name --blank: the table's takes what to leave out, the pictures' of the
// atom and the trend is a flag. Which one a command line means follows from its command.
bool PicturesBlank(const QStringList& arguments) {
    // Skips arguments[0], the program name, and std::min keeps begin()+1 within an empty list. The
    // test is on the raw text before parsing, because the parser must be told which --blank
    // exists. Only "--shells", "--trend" and their "=value" forms are matched.
    return std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()),
                       arguments.end(), [](const QString& argument) {
                           for (const char* command : {"--shells", "--trend"})
                               if (argument == command ||
                                   argument.startsWith(QString(command) + '='))
                                   return true;
                           return false;
                       });
}

// The parser's options and the ids they stand for.
struct Parsed {
    QCommandLineParser parser;
    std::vector<const Option*> options;

    // Asks by the last name; the parser answers for the option whatever name it was given by.
    bool IsSet(const Option& option) const { return parser.isSet(option.names.last()); }
};

// Why the command line could not be read, naming the option as it was given.
Failure ParseFailure(const Parsed& parsed, const QStringList& arguments) {
    const QCommandLineParser& parser = parsed.parser;
    // Only the first unknown option is named.
    if (!parser.unknownOptionNames().isEmpty())
        return Usage("unbekannte Option " + Quoted(Dashed(parser.unknownOptionNames()[0])) +
                     ", --help nennt alle Optionen");
    // Matches the argument against the dashed names of options that take a value when takesValue
    // is true, and of flags when it is false.
    const auto named = [&](const QString& argument, bool takesValue) {
        for (const Option* option : parsed.options)
            for (const QString& name : option->names)
                if (argument == Dashed(name) && option->valueName.isEmpty() != takesValue)
                    return true;
        return false;
    };
    // Only the last argument is checked: a value-taking option there has nothing after it.
    if (arguments.size() > 1 && named(arguments.last(), true))
        return Usage(Quoted(arguments.last()) + " braucht einen Wert");
    // A flag given as "--name=x" is caught here, since the part before '=' names a flag.
    for (const QString& argument : arguments.mid(1))
        if (const qsizetype equals = argument.indexOf(u'=');
            argument.startsWith("--") && equals > 0 && named(argument.left(equals), false))
            return Usage(Quoted(argument.left(equals)) + " nimmt keinen Wert");
    // Falls back to Qt's own error text when neither case above explains the failure.
    return Usage("die Optionen lassen sich nicht lesen: " + parser.errorText());
}

// Every option but --hide may be given once: a second value would silently win over the first.
std::optional<Failure> RepeatedOption(const Parsed& parsed) {
    for (const Option* option : parsed.options) {
        if (option->id == "hide")
            continue;
        qsizetype given = 0;
        // optionNames lists each occurrence under the name it was given by, so "-p 1 --property 2"
        // counts 2 for one option.
        for (const QString& name : parsed.parser.optionNames())
            given += option->names.contains(name);
        if (given > 1)
            return Usage(Dashed(option->names.last()) +
                         " steht mehrmals, jede Option au\u00DFer --hide gilt nur einmal");
    }
    return std::nullopt;
}

bool Takes(const Command& command, const QString& id) {
    // A command takes the option that names it and those its row lists.
    return id == command.name || command.options.contains(id);
}

QString CommandName(const Command& command) {
    return command.name.isEmpty() ? QStringLiteral("die Tabelle") : LongName(command.name);
}

// Why `option` does not belong with `command`: it belongs to one other command alone, or it is
// the table's, or it simply does not apply.
Failure Foreign(const Option& option, const Command& command) {
    const QString name = Dashed(option.names.last());
    std::vector<const Command*> owners;
    for (const Command& other : Commands())
        if (other.options.contains(option.id))
            owners.push_back(&other);
    // Exactly one owner, and that a named command: the message points the user to it.
    if (owners.size() == 1 && !owners.front()->name.isEmpty())
        return Usage(name + " gilt nur f\u00FCr " + LongName(owners.front()->name));
    const bool forTable = std::any_of(owners.begin(), owners.end(),
                                      [](const Command* owner) { return owner->name.isEmpty(); });
    // An option of the table given with a command that writes PNG pictures is contrasted with the
    // table.
    if (forTable && std::find(command.formats.begin(), command.formats.end(), Format::Png) !=
                        command.formats.end())
        return Usage(name + " gilt f\u00FCr die Tabelle, nicht f\u00FCr " + CommandName(command));
    return Usage(name + " gilt nicht f\u00FCr " + CommandName(command));
}

// The command the line names, or why it names more than one.
std::variant<const Command*, Failure> ChosenCommand(const Parsed& parsed) {
    const Command* chosen = nullptr;
    // A command with an empty name is never skipped and never clashes. It stays chosen only when
    // no named command that is set comes before it in Commands().
    for (const Command& command : Commands()) {
        if (!command.name.isEmpty() && !parsed.IsSet(OptionWithId(command.name)))
            continue;
        // Returns as soon as it is reached, so it wins over a command chosen before it; only a
        // clash of two earlier commands is reported first.
        if (command.name == "help" || command.name == "version") // they answer whatever else
            return &command;
        if (!chosen)
            chosen = &command;
        else if (!command.name.isEmpty())
            return Usage(LongName(chosen->name) + " und " + LongName(command.name) +
                         " schlie\u00DFen einander aus");
    }
    return chosen;
}

// What an output's name asks for, or why it asks for nothing the command writes.
std::variant<Format, Failure> FormatFor(const Command& command, const Output& output) {
    const auto writes = [&](Format format) {
        return std::find(command.formats.begin(), command.formats.end(), format) !=
               command.formats.end();
    };
    // "-" carries no extension, so only text may go there. A picture must go to a named file or to
    // a stream such as /dev/stdout.
    if (output.name == "-") {
        if (writes(Format::Text))
            return Format::Text;
        return Usage("ein Bild l\u00E4sst sich nicht mit \"-\" in die Standardausgabe "
                     "schreiben, bitte eine Datei oder /dev/stdout nennen");
    }
    const std::pair<const char*, Format> extensions[] = {{".txt", Format::Text},
                                                         {".png", Format::Png},
                                                         {".svg", Format::Svg},
                                                         {".pdf", Format::Pdf}};
    for (const auto& [extension, format] : extensions)
        if (output.name.endsWith(extension, Qt::CaseInsensitive)) {
            if (writes(format))
                return format;
            return Usage("unbekannter Ausgabetyp " + Quoted(output.name) + ", " + command.types);
        }
    // A stream without a known extension gets the command's first format.
    if (output.stream)
        return command.formats.front();
    return Usage("unbekannter Ausgabetyp " + Quoted(output.name) + ", " + command.types);
}

std::variant<double, Failure> ReadScale(const QCommandLineParser& parser) {
    if (!parser.isSet("scale"))
        return 1.0;
    const QString text = parser.value("scale");
    const std::optional<double> scale = data::ParseNumber(text.toStdString());
    // Written as !(low <= x <= high) so that NaN also fails. "0.4" and " 2" are refused.
    if (text.trimmed() != text || !scale || !(*scale >= kMinScale && *scale <= kMaxScale))
        return Usage("ung\u00FCltiger Ma\u00DFstab " + Quoted(text) +
                     ", erwartet wird eine Zahl von " + QString::number(kMinScale) + " bis " +
                     QString::number(kMaxScale));
    return *scale;
}

std::optional<Failure> ReadPage(const QCommandLineParser& parser, PageFormat& page) {
    if (parser.isSet("page")) {
        const QString size = parser.value("page");
        // "a4" and "Letter" are taken as well. Without --page the request keeps its default page.
        if (size.compare("A4", Qt::CaseInsensitive) == 0)
            page.size = QPageSize::A4;
        else if (size.compare("A3", Qt::CaseInsensitive) == 0)
            page.size = QPageSize::A3;
        else if (size.compare("letter", Qt::CaseInsensitive) == 0)
            page.size = QPageSize::Letter;
        else
            return Usage("unbekanntes Papierformat " + Quoted(size) +
                         ", erwartet wird A4, A3 oder letter");
    }
    if (parser.isSet("portrait"))
        page.orientation = QPageLayout::Portrait;
    return std::nullopt;
}

std::optional<Failure> ReadPalette(const QCommandLineParser& parser, table::Palette& palette) {
    // --grey is set before --palette is read, so a --palette that names grey agrees with it and
    // any other palette clashes.
    if (parser.isSet("grey"))
        palette = table::Palette::Grey;
    if (!parser.isSet("palette"))
        return std::nullopt;
    const QString colours = parser.value("palette");
    const std::optional<table::Palette> named = table::PaletteNamed(colours.toStdString());
    if (!named)
        return Usage("unbekannte Farben " + Quoted(colours) +
                     ", erwartet wird klassisch, kontrast oder grau");
    if (parser.isSet("grey") && *named != table::Palette::Grey)
        return Usage("--grey und --palette nennen verschiedene Farben");
    palette = *named;
    return std::nullopt;
}

// The bytes of a sheet in `format`.
std::variant<QByteArray, Failure> SheetBytes(const Sheet& sheet, const Request& request) {
    // Only PNG uses the scale and only PDF uses the page. Text is no sheet format and gives empty
    // bytes.
    switch (request.format) {
    case Format::Png:
        if (std::optional<QByteArray> bytes = SheetPng(sheet, request.scale))
            return *std::move(bytes);
        return Failure{kExitWriteFailed, "das Bild l\u00E4sst sich nicht als PNG kodieren"};
    case Format::Svg:
        return SheetSvg(sheet);
    case Format::Pdf:
        return SheetPdf(sheet, PageLayoutOf(request.page), PageFooter());
    case Format::Text:
        break;
    }
    return QByteArray();
}

// Checks the whole command line, then makes what it asks for and writes it.
std::optional<Failure> Run(const QStringList& arguments, QIODevice& out) {
    Parsed parsed;
    const bool picturesBlank = PicturesBlank(arguments);
    for (const Option& option : Options())
        if (option.id != (picturesBlank ? "blank" : "blank-flag")) {
            parsed.parser.addOption(
                QCommandLineOption(option.names, option.description, option.valueName));
            parsed.options.push_back(&option);
        }
    if (!parsed.parser.parse(arguments))
        return ParseFailure(parsed, arguments);
    if (std::optional<Failure> repeated = RepeatedOption(parsed))
        return repeated;
    const std::variant<const Command*, Failure> chosen = ChosenCommand(parsed);
    if (const auto* failure = std::get_if<Failure>(&chosen))
        return *failure;
    const Command& command = *std::get<const Command*>(chosen);
    const QCommandLineParser& parser = parsed.parser;
    // Each option that is set must be the command's own or one its row lists.
    for (const Option* option : parsed.options)
        if (parsed.IsSet(*option) && !Takes(command, option->id))
            return Foreign(*option, command);
    // rest[command.positionals] is the first surplus argument: with one allowed and "a b" given,
    // "b" is named.
    if (const QStringList rest = parser.positionalArguments(); rest.size() > command.positionals)
        return Usage("unerwartetes Argument " + Quoted(rest[command.positionals]));

    Request request{parser, Format::Text, 1.0, {}, table::Palette::Classic};
    const std::variant<double, Failure> scale = ReadScale(parser);
    if (const auto* failure = std::get_if<Failure>(&scale))
        return *failure;
    request.scale = std::get<double>(scale);
    // Standard output is the default. A command with no formats keeps it, along with Format::Text.
    Output output = ReadOutput("-");
    if (!command.formats.empty()) {
        if (command.needsOutput && !parser.isSet("output"))
            return Usage("keine Ausgabe angegeben, bitte --output DATEI nennen");
        if (parser.isSet("output"))
            output = ReadOutput(parser.value("output"));
        const std::variant<Format, Failure> format = FormatFor(command, output);
        if (const auto* failure = std::get_if<Failure>(&format))
            return *failure;
        request.format = std::get<Format>(format);
    }
    // Checked only once the format is known from the output.
    if (parser.isSet("scale") && request.format != Format::Png)
        return Usage(request.format == Format::Text
                         ? "--scale gilt f\u00FCr .png-Bilder, nicht f\u00FCr Text"
                         : "--scale gilt f\u00FCr .png-Bilder, SVG und PDF werden in Formen "
                           "gezeichnet");
    if ((parser.isSet("page") || parser.isSet("portrait")) && request.format != Format::Pdf)
        return Usage("--page und --portrait gelten f\u00FCr .pdf-Seiten");
    // Read after the format check, so a bad --page on a non-PDF output is reported as misplaced,
    // not as an unknown paper size.
    if (std::optional<Failure> failure = ReadPage(parser, request.page))
        return failure;
    if (std::optional<Failure> failure = ReadPalette(parser, request.palette))
        return failure;
    // --blank counts here only in its picture meaning; the table's --blank is not refused for
    // text.
    if (request.format == Format::Text && (parser.isSet("grey") || parser.isSet("palette") ||
                                           (picturesBlank && parser.isSet("blank"))))
        return Usage("--blank, --palette und --grey gelten f\u00FCr Bilder");

    std::variant<Product, Failure> product = command.make(request);
    if (const auto* failure = std::get_if<Failure>(&product))
        return *failure;
    Product& made = std::get<Product>(product);
    // A text product is written as made, whatever the request's format.
    if (const auto* text = std::get_if<QByteArray>(&made))
        return WriteOutput(output, out, *text);
    const std::variant<QByteArray, Failure> bytes =
        SheetBytes(*std::get<std::unique_ptr<Sheet>>(made), request);
    if (const auto* failure = std::get_if<Failure>(&bytes))
        return *failure;
    return WriteOutput(output, out, std::get<QByteArray>(bytes));
}

} // namespace

int RunExport(const QStringList& arguments, QIODevice& out, QIODevice& err) {
    // The line reads "periodensystem-export: " plus the message plus a newline, written as UTF-8.
    if (const std::optional<Failure> failure = Run(arguments, out)) {
        err.write((QString::fromUtf8(kToolName) + ": " + failure->message + '\n').toUtf8());
        return failure->exitCode;
    }
    return kExitSuccess;
}

} // namespace pse::app
