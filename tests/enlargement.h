#ifndef ZEQA_TESTS_ENLARGEMENT_H
#define ZEQA_TESTS_ENLARGEMENT_H

#include <QImage>

// Whether `image` is a smaller picture enlarged by repeating each of its
// pixels `factor` times in each direction: every square block of `factor`
// by `factor` pixels, counted from the top left, is one colour.
inline bool isEnlargedPixelByPixel(const QImage &image, int factor)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(x - x % factor, y - y % factor))
                return false;
        }
    }
    return true;
}

#endif
