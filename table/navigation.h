#pragma once

// Moving through the table with the keyboard: the neighbours of a cell on the grid, and the
// element that typed text names.

#include <string_view>

namespace pse::table {

enum class Move { Left, Right, Up, Down, RowStart, RowEnd };

// The element whose cell lies next to element z's in that direction on the table, gaps skipped:
// left and right along its row, up and down along its column (so from the sixth and seventh
// periods into the lanthanide and actinide rows below, and back), the first and last cell of its
// row. z itself when no cell lies that way. Only cells on the table count.
int Neighbour(int z, Move move);

// The element that `typed` names, as type-ahead takes it: a number ("26"), a symbol in any case
// ("fe"), or the start of a German name in any case ("eis" for Eisen, the lowest number first).
// 0 when it names none on the table.
int ElementTyped(std::string_view typed);

} // namespace pse::table
