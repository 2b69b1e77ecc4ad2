/*
 * Counts the pixels whose red, green and blue distances add up to more than a threshold, leaving
 * alpha out, and divides by the area.
 */
#include "support/ImageDifference.h"

#include <cstdlib>

double differingShare(const QImage& a, const QImage& b) {
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d =
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            // Differences of 20, 20 and 20 make 60 and do not count.
            if (d > 60) ++differing;
        }
    return double(differing) / (double(a.width()) * a.height());
}
