#include "navigation.h"

#include "element_tables.h"
#include "grid_geometry.h"
#include "numbers.h"
#include "string_tables.h"

#include <cstdlib>
#include <limits>
#include <string>

namespace pse::table {
namespace {

// Lower case for the letters the element names and symbols use: ASCII and the umlauts.
std::string Folded(std::string_view utf8) {
    std::string folded(utf8);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        char& c = folded[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        else if (c == '\xC3' && i + 1 < folded.size() &&
                 (folded[i + 1] == '\x84' || folded[i + 1] == '\x96' || folded[i + 1] == '\x9C'))
            folded[i + 1] = char(folded[i + 1] + 0x20); // Ä Ö Ü to ä ö ü
    }
    return folded;
}

} // namespace

int Neighbour(int z, Move move) {
    const int column = data::GridColumn(z);
    const int row = CellCentreY(z);
    int best = z;
    int bestDistance = std::numeric_limits<int>::max();
    for (int other = 1; other <= data::kElementCount; ++other) {
        if (other == z || !IsOnTable(other))
            continue;
        const int dx = data::GridColumn(other) - column;
        const int dy = CellCentreY(other) - row;
        int distance = -1; // -1: not that way
        switch (move) {
        case Move::Left:
            distance = dy == 0 && dx < 0 ? -dx : -1;
            break;
        case Move::Right:
            distance = dy == 0 && dx > 0 ? dx : -1;
            break;
        case Move::Up:
            distance = dx == 0 && dy < 0 ? -dy : -1;
            break;
        case Move::Down:
            distance = dx == 0 && dy > 0 ? dy : -1;
            break;
        case Move::RowStart: // the farthest one to the left
            distance = dy == 0 && dx < 0 ? 1000 + dx : -1;
            break;
        case Move::RowEnd:
            distance = dy == 0 && dx > 0 ? 1000 - dx : -1;
            break;
        }
        if (distance >= 0 && distance < bestDistance) {
            best = other;
            bestDistance = distance;
        }
    }
    return best;
}

int ElementTyped(std::string_view typed) {
    if (typed.empty())
        return 0;
    if (const auto number = data::ParseInteger(typed)) {
        const int z = *number;
        return z >= 1 && z <= data::kElementCount && IsOnTable(z) ? z : 0;
    }
    const std::string wanted = Folded(typed);
    for (int z = 1; z <= data::kElementCount; ++z)
        if (IsOnTable(z) && Folded(data::ElementSymbol(z)) == wanted)
            return z;
    for (int z = 1; z <= data::kElementCount; ++z)
        if (IsOnTable(z) && Folded(data::GermanName(z)).starts_with(wanted))
            return z;
    return 0;
}

} // namespace pse::table
