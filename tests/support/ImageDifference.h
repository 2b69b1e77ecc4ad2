#pragma once

#include <QImage>

// The share of pixels that clearly differ between two pictures of the same size: a sum of channel
// differences above 60, so anti-aliasing and rounding of colours do not count.
double differingShare(const QImage& a, const QImage& b);
