// The spin edit reads its QString by the rule data::ParseInteger applies to UTF-8 text. The input
// bytes become a QString three ways (each byte one Latin-1 character, as UTF-8, as UTF-16 code
// units, lone surrogates included) and both readers must agree on the same text. ParseInteger
// itself is checked against oracles by fuzz_numbers, so agreement makes the spin edit right too.
#include "numbers.h"
#include "spin_edit.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace {

void Check(bool ok, const char* what, const QString& text) {
    if (ok)
        return;
    std::fprintf(stderr, "%s for \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

void CheckSameReading(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const std::optional<int> spin = pse::platform::ReadInteger(text);
    const std::optional<std::int32_t> data =
        pse::data::ParseInteger(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    Check(spin == data, "the spin edit and ParseInteger disagree", text);
    if (spin)
        Check(pse::platform::ReadInteger(QString::number(*spin)) == spin,
              "the value written back reads differently", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 256)
        return 0; // a spin edit holds a short number
    const auto* bytes = reinterpret_cast<const char*>(data);
    const auto length = qsizetype(size);
    CheckSameReading(QString::fromLatin1(bytes, length));
    CheckSameReading(QString::fromUtf8(bytes, length));
    std::vector<char16_t> units(size / 2);
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = char16_t(data[2 * i] | data[2 * i + 1] << 8);
    CheckSameReading(QString::fromUtf16(units.data(), qsizetype(units.size())));
    return 0;
}
