#pragma once

// The export tool's commands, one row each: the option that names it, the options it takes, the
// outputs it writes and what it makes. The tool (exporter.h) reads every command line by this
// table, so a new command is a new row.

#include "export_io.h"
#include "sheet.h"
#include "sheet_writer.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace pse::app {

// An option of the command line.
struct Option {
    QString id;          // how rows name it: its long name, or that with a suffix where two
                         // commands give the same name different meanings ("blank-flag")
    QStringList names;   // as given after the dashes: {"p", "property"}
    QString valueName;   // empty for a flag
    QString description; // for the help
};

// What an output holds, from its name's extension.
enum class Format { Text, Png, Svg, Pdf };

// What a command is asked for: the parsed command line and, for a picture, the options every
// picture shares, already read and checked.
struct Request {
    const QCommandLineParser& parser;
    Format format = Format::Text;
    double scale = 1.0;
    PageFormat page;
    table::Palette palette = table::Palette::Classic;
};

// What a command makes: text, or a sheet that the output's format writes.
using Product = std::variant<QByteArray, std::unique_ptr<Sheet>>;

struct Command {
    QString name;                // the id of the option that names it; empty for the table
    QStringList options;         // the ids of the options it takes besides its own
    std::vector<Format> formats; // those it writes, the first to a stream (a device, a pipe,
                                 // /dev/stdout); none: it writes only to standard output
    QString types;               // how a message words them, for an output of another type
    bool needsOutput = false;    // whether it must be told where to write (else standard output)
    int positionals = 0;         // arguments after the options that it takes
    std::function<std::variant<Product, Failure>(const Request&)> make;
};

// Every option, in the order of the help.
const std::vector<Option>& Options();
// Every command, in the order in which the first named one is taken.
const std::vector<Command>& Commands();
// The help's headings: the options from which on each section runs.
struct HelpSection {
    QString firstOption; // id
    QString heading;
};
const std::vector<HelpSection>& HelpSections();

} // namespace pse::app
