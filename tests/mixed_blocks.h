#pragma once

// How to tell a picture drawn at its size from a smaller one enlarged.

#include <QImage>

namespace pse::testing {

// The `scale` x `scale` blocks of `image` that hold more than one colour: none in a picture that
// repeats each pixel of a smaller one.
inline int MixedBlocks(const QImage& image, int scale) {
    int mixed = 0;
    for (int y = 0; y + scale <= image.height(); y += scale)
        for (int x = 0; x + scale <= image.width(); x += scale) {
            bool uniform = true;
            for (int dy = 0; dy < scale && uniform; ++dy)
                for (int dx = 0; dx < scale && uniform; ++dx)
                    uniform = image.pixel(x + dx, y + dy) == image.pixel(x, y);
            mixed += !uniform;
        }
    return mixed;
}

} // namespace pse::testing
