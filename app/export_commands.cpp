#include "export_commands.h"

#include "bond_type.h"
#include "german_number.h"
#include "grid_geometry.h"
#include "ions.h"
#include "listing.h"
#include "molar_mass.h"
#include "number_format.h"
#include "safe_file.h"
#include "shells.h"
#include "trend.h"
#include "view_state.h"

#include <QCoreApplication>

#include <algorithm>

namespace pse::app {
namespace {

using P = table::PropertyKind;

// The family captions as a list for messages: "Leichtmetalle, Metalle, ..., Aktinide".
QString FamilyList() {
    QStringList captions;
    for (int item = 0; item < table::kHistoryItem; ++item)
        captions << QString::fromUtf8(table::kFilterCaptions[std::size_t(item)]);
    return captions.join(", ");
}

QString TrendPropertyList() {
    QStringList captions;
    for (const table::Property* property : tools::TrendProperties())
        captions << QString::fromStdString(table::NamedCaption(*property));
    return captions.join(", ");
}

QByteArray Lines(const std::vector<std::string>& lines) {
    QByteArray text;
    for (const std::string& line : lines)
        text += QByteArray::fromStdString(line) + '\n';
    return text;
}

// What a command makes for the request's format: the text, or the sheet.
std::variant<Product, Failure> TextOr(const Request& request,
                                      const std::function<QByteArray()>& text,
                                      const std::function<std::unique_ptr<Sheet>()>& sheet) {
    if (request.format == Format::Text)
        return Product(text());
    return Product(sheet());
}

// --------------------------------------------------------------------------------------------
// The table.

// The table's view state from the table options, as the window builds it at cell width 40.
std::variant<Product, Failure> Table(const Request& request) {
    const QCommandLineParser& parser = request.parser;
    table::ViewState view = table::ShownView(P::OxideCharacter);
    if (parser.isSet("property")) {
        const QString text = parser.value("property");
        const std::optional<table::PropertyKind> kind = PropertyKindNamed(text);
        if (!kind)
            return Usage("unbekannte Eigenschaft " + Quoted(text) + ", erwartet wird 0 bis " +
                         QString::number(table::kPropertyCount - 1) +
                         " oder eine Bezeichnung aus --list-properties");
        view.propertyKind = *kind;
    }
    if (parser.isSet("year")) {
        const QString text = parser.value("year");
        const std::optional<int> year = WholeNumber(text, 1500, 2010);
        if (!year)
            return Usage("ung\u00FCltiges Jahr " + Quoted(text) +
                         ", erwartet wird eine ganze Zahl von 1500 bis 2010");
        view.filter[table::kHistoryItem] = true;
        view.year = *year;
    }
    if (parser.isSet("temperature")) {
        const QString text = parser.value("temperature");
        const std::optional<int> temperature = WholeNumber(text, -273, 1000);
        if (!temperature)
            return Usage("ung\u00FCltige Temperatur " + Quoted(text) +
                         ", erwartet wird eine ganze Zahl von -273 bis 1000");
        view.temperature = *temperature;
    }
    for (const QString& text : parser.values("hide")) {
        const std::optional<int> item = FamilyItemNamed(text);
        if (!item)
            return Usage("unbekannte Familie " + Quoted(text) +
                         ", erwartet wird eine von: " + FamilyList());
        view.filter[std::size_t(*item)] = false;
    }
    if (parser.isSet("blank")) {
        const QString what = parser.value("blank");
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
    view.palette = request.palette;
    return Product(std::make_unique<TableSheet>(view));
}

// --------------------------------------------------------------------------------------------
// An element: its details as text, its isotope chart as PNG, both in shapes as SVG or PDF.

QByteArray DetailText(int z) {
    const details::ElementDetails shown =
        details::DescribeElement(z, platform::UserDecimalSeparator());
    QByteArray text = QByteArray::fromStdString(shown.heading) + '\n';
    for (const std::string& line : shown.lines)
        text += QByteArray::fromStdString(line) + '\n';
    return text;
}

std::variant<Product, Failure> Element(const Request& request) {
    const QString element = request.parser.value("element");
    const std::optional<int> z = ElementNamed(element);
    if (!z)
        return Usage("unbekanntes Element " + Quoted(element) +
                     ", erwartet wird 1 bis 118 oder ein Symbol wie Fe");
    if (!table::IsOnTable(*z))
        return Usage("das Element " + QString::number(*z) +
                     " hat keine Zelle in der Tabelle und l\u00E4sst sich nicht zeigen");
    switch (request.format) {
    case Format::Text:
        return Product(DetailText(*z));
    case Format::Png:
        return Product(std::make_unique<IsotopeChartSheet>(*z));
    case Format::Svg:
    case Format::Pdf:
        break;
    }
    return Product(std::make_unique<ElementSheet>(*z));
}

std::variant<Product, Failure> PropertyList(const Request&) {
    QByteArray list;
    for (const table::Property& property : table::kProperties)
        list += QByteArray::number(table::Index(property.kind)) + '\t' +
                QByteArray(property.caption.data(), qsizetype(property.caption.size())) + '\n';
    return Product(list);
}

// --------------------------------------------------------------------------------------------
// The calculators.

std::variant<Product, Failure> MolarMass(const Request& request) {
    const QCommandLineParser& parser = request.parser;
    std::optional<double> grams;
    if (parser.isSet("mass")) {
        const QString text = parser.value("mass");
        grams = tools::ParseGrams(text.toStdString());
        if (!grams)
            return Usage("ung\u00FCltige Masse " + Quoted(text) +
                         ", erwartet wird eine Zahl \u00FCber 0 in Gramm wie 12,5");
    }
    // The formula's bytes as given, so that one that is not UTF-8 is reported as such.
    const QString formula = parser.value("molar-mass");
    const QByteArray bytes = platform::FileNameBytes(formula);
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    const tools::MolarMassCalculation result = tools::CalculateMolarMass(text);
    if (result.error)
        return Failure{kExitBadInput,
                       Quoted(formula) + ": " + QString::fromStdString(result.error->message) +
                           " (Zeichen " + QString::number(result.error->position.charOffset + 1) +
                           ")"};
    return Product(Lines(tools::MolarMassLines(text, result, grams)));
}

std::variant<Product, Failure> Bond(const Request& request) {
    const QCommandLineParser& parser = request.parser;
    const QStringList rest = parser.positionalArguments();
    if (rest.isEmpty())
        return Usage("--bond braucht zwei Elemente, etwa --bond Na Cl");
    std::array<int, 2> pair{};
    const std::array<QString, 2> texts{parser.value("bond"), rest[0]};
    for (std::size_t k = 0; k < pair.size(); ++k) {
        const std::optional<int> z = ElementNamed(texts[k]);
        if (!z)
            return Usage(UnknownElement(texts[k]));
        pair[k] = *z;
    }
    tools::BondThresholds thresholds = tools::kThresholds04;
    if (parser.isSet("bond-thresholds")) {
        const QString text = parser.value("bond-thresholds");
        QString plain = text;
        plain.replace(u',', u'.');
        if (plain == "0.5/1.8")
            thresholds = tools::kThresholds05;
        else if (plain != "0.4/1.7")
            return Usage("unbekannte Grenzen " + Quoted(text) +
                         ", erwartet wird 0,4/1,7 oder 0,5/1,8");
    }
    tools::BondRule rule = tools::BondRule::Schoolbook;
    if (parser.isSet("bond-rule")) {
        const QString text = parser.value("bond-rule");
        if (text.compare("en", Qt::CaseInsensitive) == 0)
            rule = tools::BondRule::DeltaEn;
        else if (text.compare("schulbuch", Qt::CaseInsensitive) != 0)
            return Usage("unbekannte Regel " + Quoted(text) + ", erwartet wird schulbuch oder en");
    }
    return Product(
        Lines(tools::BondLines(tools::ClassifyBond(pair[0], pair[1], rule, thresholds))));
}

// --------------------------------------------------------------------------------------------
// The atom and the trends.

std::variant<Product, Failure> Shells(const Request& request) {
    const QString text = request.parser.value("shells");
    const std::optional<int> z = ElementNamed(text);
    if (!z)
        return Usage(UnknownElement(text));
    const tools::ShellPictureOptions options{request.palette, request.parser.isSet("blank")};
    return TextOr(
        request,
        [&] {
            return QByteArray::fromStdString(tools::ShellLine(*z) + "\n" +
                                             tools::ShellDescription(*z) + "\n");
        },
        [&] { return std::make_unique<ShellSheet>(*z, options); });
}

std::variant<Product, Failure> Ion(const Request& request) {
    const QString text = request.parser.value("ion");
    const std::optional<int> z = ElementNamed(text);
    if (!z)
        return Usage(UnknownElement(text));
    return Product(QByteArray::fromStdString(tools::IonText(*z)));
}

// The trend property `text` names: its caption with its scale ("Elektronegativität
// (Pauling)"), compared without regard to case, or the table's property as PropertyKindNamed
// finds it, so that "Elektronegativität" is the table's scale.
const table::Property* TrendPropertyNamed(const QString& text) {
    for (const table::Property* property : tools::TrendProperties())
        if (text.compare(QString::fromStdString(table::NamedCaption(*property)),
                         Qt::CaseInsensitive) == 0)
            return property;
    const std::optional<table::PropertyKind> kind = PropertyKindNamed(text);
    return kind && tools::IsTrendProperty(*kind) ? &table::PropertyOf(*kind) : nullptr;
}

std::variant<Product, Failure> Trend(const Request& request) {
    const QCommandLineParser& parser = request.parser;
    const QString text = parser.value("trend");
    const table::Property* property = TrendPropertyNamed(text);
    if (!property)
        return Usage("keine Eigenschaft mit Zahlenwerten: " + Quoted(text) +
                     ", erwartet wird eine von: " + TrendPropertyList());
    if (parser.isSet("period") && parser.isSet("group"))
        return Usage("--period und --group schlie\u00DFen einander aus");
    tools::TrendSelection selection;
    if (parser.isSet("period")) {
        const QString number = parser.value("period");
        const std::optional<int> period = WholeNumber(number, 1, 7);
        if (!period)
            return Usage("ung\u00FCltige Periode " + Quoted(number) + ", erwartet wird 1 bis 7");
        selection = tools::TrendSelection::Period(*period);
    }
    if (parser.isSet("group")) {
        const QString number = parser.value("group");
        const std::optional<int> group = WholeNumber(number, 1, 18);
        const std::optional<tools::TrendSelection> family =
            tools::FamilyNamed(number.toStdString());
        if (!group && !family)
            return Usage("ung\u00FCltige Gruppe " + Quoted(number) +
                         ", erwartet wird 1 bis 18 oder ein Name wie Halogene");
        selection = group ? tools::TrendSelection::Group(*group) : *family;
    }
    tools::TrendPlot plot = tools::BuildTrend(*property, selection);
    return TextOr(
        request,
        [&] {
            // The values as a table, the alternative to the picture for a screen reader.
            QByteArray list = QByteArray::fromStdString(plot.title) + '\n';
            for (const tools::TrendPoint& point : plot.points)
                list += QByteArray::fromStdString(tools::PointText(point)) + '\n';
            return list;
        },
        [&] {
            return std::make_unique<TrendSheet>(
                std::move(plot), tools::TrendPlotOptions{request.palette, parser.isSet("blank")});
        });
}

// --------------------------------------------------------------------------------------------
// Help and version.

// The option as the user writes it: "-p" or "--property".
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

QString OptionColumn(const Option& option) {
    QStringList names;
    for (const QString& name : option.names)
        names << Dashed(name);
    QString column = "  " + names.join(", ");
    if (!option.valueName.isEmpty())
        column += " <" + option.valueName + '>';
    return column;
}

std::variant<Product, Failure> Help(const Request&) {
    qsizetype indent = 0;
    for (const Option& option : Options())
        indent = std::max(indent, OptionColumn(option).size() + 2);
    const QString tool = QString::fromUtf8(kToolName);
    QString help = "Aufruf: " + tool + " [Optionen] --output DATEI\n" + "       " + tool +
                   " --molar-mass FORMEL [--mass G]\n" + "       " + tool + " --bond A B\n" +
                   "       " + tool + " --shells Z | --ion Z | --trend P [--output DATEI]\n" +
                   Wrapped({},
                           "Schreibt das Periodensystem, die Details eines Elements oder seine "
                           "Isotopengrafik, den Atombau eines Elements oder den Trend einer "
                           "Eigenschaft f\u00FCr Unterrichtsmaterial, so wie das Fenster sie "
                           "zeigt.",
                           0);
    for (const Option& option : Options()) {
        for (const HelpSection& section : HelpSections())
            if (section.firstOption == option.id)
                help += '\n' + section.heading + ":\n";
        help += Wrapped(OptionColumn(option), option.description, indent);
    }
    return Product(help.toUtf8());
}

std::variant<Product, Failure> Version(const Request&) {
    return Product(
        (QString::fromUtf8(kToolName) + ' ' + QCoreApplication::applicationVersion() + '\n')
            .toUtf8());
}

const QStringList kPictureOptions{"scale", "output", "page", "portrait", "grey", "palette"};

} // namespace

const std::vector<Option>& Options() {
    static const std::vector<Option> options{
        {"property",
         {"p", "property"},
         "P",
         "F\u00E4rbt die Tabelle nach der Eigenschaft <P>: ihre Nummer 0 bis " +
             QString::number(table::kPropertyCount - 1) +
             " oder ihre Bezeichnung (siehe --list-properties). Vorgabe 0."},
        {"year",
         {"y", "year"},
         "J",
         "Zeigt nur die bis zum Jahr <J> entdeckten Elemente (1500 bis 2010)."},
        {"temperature",
         {"t", "temperature"},
         "T",
         "Temperatur in Grad Celsius f\u00FCr den Aggregatzustand (-273 bis 1000). Vorgabe 20."},
        {"hide",
         {"hide"},
         "F",
         "Blendet die Familie <F> aus, eine von: " + FamilyList() + ". Darf mehrmals stehen."},
        {"blank",
         {"blank"},
         "WAS",
         "L\u00E4sst f\u00FCr ein Arbeitsblatt die Symbole (symbols), die Ordnungszahlen "
         "(numbers) oder beides (all) in den Zellen weg."},
        {"grey",
         {"grey"},
         {},
         "F\u00E4rbt die Klassen in Graustufen, f\u00FCr Schwarz-Wei\u00DF-Drucker (wie --palette "
         "grau)."},
        {"palette",
         {"palette"},
         "FARBEN",
         "Farben der Klassen: klassisch (die des Fensters), kontrast (auch bei "
         "Farbsehschw\u00E4che unterscheidbar) oder grau. Vorgabe klassisch."},
        {"element",
         {"e", "element"},
         "Z",
         "Schreibt statt der Tabelle das Element <Z> (1 bis 118 oder sein Symbol, etwa Fe): seine "
         "Details in eine .txt-Datei oder mit \"-\" in die Standardausgabe, seine Isotopengrafik "
         "in eine .png-Datei."},
        {"scale",
         {"s", "scale"},
         "N",
         "Zeichnet Bilder <N>-mal so gro\u00DF, scharf in dieser Aufl\u00F6sung, f\u00FCr den "
         "Druck: ein Faktor von 0.5 bis 8 mit Dezimalpunkt. Vorgabe 1."},
        {"output",
         {"o", "output"},
         "DATEI",
         "Schreibt nach <DATEI>: die Tabelle als .png, .svg oder .pdf (eine Seite mit "
         "Titelzeile); die Details eines Elements als .txt oder mit \"-\" in die "
         "Standardausgabe, seine Isotopengrafik als .png, beides als .svg oder .pdf. Ein "
         "Ger\u00E4t, eine Pipe und ein Name der Standardausgabe (/dev/stdout) nehmen die Tabelle "
         "als PNG und Details als Text; in die Standardausgabe wird dabei geschrieben, wie sie "
         "ge\u00F6ffnet ist, auch wenn sie eine Datei ist."},
        {"page",
         {"page"},
         "FORMAT",
         "Papierformat einer PDF-Seite: A4, A3 oder letter. Vorgabe A4."},
        {"portrait", {"portrait"}, {}, "Stellt eine PDF-Seite hoch statt quer."},
        {"molar-mass",
         {"molar-mass"},
         "FORMEL",
         "Gibt die molare Masse der Formel <FORMEL> aus, etwa CuSO4\u00B75H2O oder [Fe(CN)6]4-, "
         "mit den Massenanteilen der Elemente, und endet. Die erste Zeile lautet M(FORMEL) = ... "
         "g/mol, ohne ein Zustandssymbol wie (aq); eine ung\u00FCltige Formel endet mit 1."},
        {"mass",
         {"mass"},
         "G",
         "Masse in Gramm zu --molar-mass, mit Dezimalkomma oder -punkt: gibt auch die Stoffmenge "
         "n = m/M aus."},
        {"bond",
         {"bond"},
         "A",
         "Gibt \u0394EN und den Bindungstyp der Elemente <A> und B aus, B als Argument danach: "
         "--bond Na Cl (Symbole oder Ordnungszahlen), und endet."},
        {"bond-thresholds",
         {"bond-thresholds"},
         "GRENZEN",
         "Grenzen der Bindungstypen zu --bond: 0,4/1,7 oder 0,5/1,8. Vorgabe 0,4/1,7."},
        {"bond-rule",
         {"bond-rule"},
         "REGEL",
         "Regel zu --bond: schulbuch (die Art der Elemente entscheidet, \u0394EN nur die "
         "Polarit\u00E4t zweier Nichtmetalle) oder en (\u0394EN allein). Vorgabe schulbuch."},
        {"list-properties",
         {"list-properties"},
         {},
         "Listet die Nummern und Bezeichnungen der Eigenschaften, mit --output in jene Datei "
         "(.txt), und endet."},
        {"help", {"h", "help"}, {}, "Zeigt diese Hilfe."},
        {"version", {"v", "version"}, {}, "Nennt die Version."},
        {"shells",
         {"shells"},
         "Z",
         "Schreibt die Schalen des Elements <Z> (1 bis 118 oder sein Symbol), mit --output .png, "
         ".svg oder .pdf als Bild mit Elektronenschreibweise und Ion."},
        {"ion", {"ion"}, "Z", "Schreibt das Ion nach der Edelgasregel oder warum es keines gibt."},
        {"trend",
         {"trend"},
         "P",
         "Zeichnet die Eigenschaft <P> \u00FCber der Ordnungszahl, mit --output .png, .svg oder "
         ".pdf; ohne Bild ihre Werte als Text."},
        {"period", {"period"}, "N", "Nur die Periode <N> (1 bis 7)."},
        {"group",
         {"group"},
         "G",
         "Nur die Gruppe <G>: 1 bis 18 oder ein Name wie Alkalimetalle (ohne Wasserstoff), "
         "Erdalkalimetalle, Halogene, Edelgase."},
        {"blank-flag", {"blank"}, {}, "Arbeitsblatt: leere Schalen, Achsen ohne Werte."},
    };
    return options;
}

const std::vector<HelpSection>& HelpSections() {
    static const std::vector<HelpSection> sections{{"property", "Optionen"},
                                                   {"shells", "Atombau und Trends"}};
    return sections;
}

const std::vector<Command>& Commands() {
    using F = Format;
    const auto with = [](QStringList options) {
        return kPictureOptions + options;
    };
    static const std::vector<Command> commands{
        {"help", {}, {}, {}, false, 0, Help},
        {"version", {}, {}, {}, false, 0, Version},
        {"list-properties",
         {"output"},
         {F::Text},
         "die Liste der Eigenschaften wird als .txt geschrieben",
         false,
         0,
         PropertyList},
        {"molar-mass", {"mass"}, {}, {}, false, 0, MolarMass},
        {"bond", {"bond-thresholds", "bond-rule"}, {}, {}, false, 1, Bond},
        {"shells",
         with({"blank-flag"}),
         {F::Text, F::Png, F::Svg, F::Pdf},
         "erwartet wird .txt, .png, .svg oder .pdf",
         false,
         0,
         Shells},
        {"ion",
         {"output"},
         {F::Text},
         "--ion schreibt Text: in die Standardausgabe oder eine .txt-Datei; das Bild zeichnet "
         "--shells",
         false,
         0,
         Ion},
        {"trend",
         with({"period", "group", "blank-flag"}),
         {F::Text, F::Png, F::Svg, F::Pdf},
         "erwartet wird .txt, .png, .svg oder .pdf",
         false,
         0,
         Trend},
        {"element",
         {"scale", "output", "page", "portrait"},
         {F::Text, F::Png, F::Svg, F::Pdf},
         "die Details werden als .txt geschrieben, die Isotopengrafik als .png, beides als .svg "
         "oder .pdf",
         true,
         0,
         Element},
        {{},
         with({"property", "year", "temperature", "hide", "blank"}),
         {F::Png, F::Svg, F::Pdf},
         "die Tabelle wird als .png, .svg oder .pdf geschrieben",
         true,
         0,
         Table},
    };
    return commands;
}

} // namespace pse::app
