#include "hit_test.h"

#include "grid_geometry.h"

namespace pse::table {

int ElementAt(int x, int y, int cellWidth) {
    for (int z = 1; z <= data::kElementCount; ++z)
        if (ClickableCell(z, cellWidth).Contains(x, y))
            return z;
    return 0;
}

} // namespace pse::table
