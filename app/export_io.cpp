/*
 * Reads the names, numbers and outputs a command line gives and writes a command's bytes for the
 * export tool. The readers take text and return no value for anything they cannot read, so the
 * caller words the usage error itself. The exception is UnknownElement, which builds the element
 * message with its case hint. WriteOutput sends bytes through the already open standard output or
 * to a file by the name the system takes, and turns any write failure into a Failure with
 * kExitWriteFailed.
 */
#include "export_io.h"

#include "bond_type.h"
#include "element_tables.h"
#include "numbers.h"
#include "quoted.h"
#include "safe_file.h"
#include "view_state.h"

namespace pse::app {

std::optional<int> WholeNumber(const QString& text, int low, int high) {
    // A blank before or after fails here before ParseInteger sees the text, so " 7" is refused
    // whatever the integer rule would make of it.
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
    // "-" is not looked up as a path. It counts as standard output but not as a stream, so
    // FormatFor handles it apart.
    if (name == "-")
        return {name, true, false};
    const QByteArray path = platform::FileNameBytes(name);
    const bool standardOutput = platform::IsStandardOutput(path);
    // /dev/stdout is both standard output and a stream. A pipe or device that is not standard
    // output is a stream that is written as a file.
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

std::optional<table::PropertyKind> PropertyKindNamed(const QString& text) {
    // The number is tried first, so "3" gives PropertyAt(3). A number out of range falls through
    // to the caption comparison.
    if (const std::optional<int> index = WholeNumber(text, 0, table::kPropertyCount - 1))
        return table::PropertyAt(*index);
    for (const table::Property& property : table::kProperties)
        if (text.compare(QString::fromUtf8(property.caption), Qt::CaseInsensitive) == 0)
            return property.kind;
    return std::nullopt;
}

std::optional<int> ElementNamed(const QString& text) {
    // "26" gives 26 and "Fe" is found by the loop, but "fe" gives no value because symbols are
    // compared in exact case.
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
    // The hint is only appended, so the first part of the message stands whether or not a
    // case-blind match exists.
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

} // namespace pse::app
