/*
 * Derives the scales and font sizes from the stage's pixels and density. The stage width first
 * selects a density class, whose design width is the base of the scales; the physical diagonal
 * then adds the tablet correction.
 */
#include "core/ScreenMetrics.h"

#include "core/path/DensityPaths.h"

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

// Static objects, because each DensityClass keeps a reference to its path and is copied into the
// metrics.
const PathLDPI LDPI_PATH;
const PathMDPI MDPI_PATH;
const PathHDPI HDPI_PATH;
const PathXDPI XDPI_PATH;

constexpr DensityClass LDPI{LDPI_PATH, 320};
constexpr DensityClass MDPI{MDPI_PATH, 480};
constexpr DensityClass HDPI{HDPI_PATH, 720};
constexpr DensityClass XDPI{XDPI_PATH, 1080};

constexpr double MAX_SCALE_FROM_SET = 1.05;
constexpr double CENTIMETERS_PER_INCH = 2.54;

/// Things are drawn a little smaller on tablets.
double correctionForDiagonal(double centimeters) {
    if (centimeters > 24)
        return 0.82;
    return centimeters > 17.7 ? 0.92 : 1;
}

} // namespace

DensityClass DensityClass::forStageWidth(int width) {
    // Ascending order makes the first fit the smallest one: a width of 600 gets HDPI, and anything
    // above 720 gets XDPI.
    for (const DensityClass& candidate : {LDPI, MDPI, HDPI})
        if (width <= candidate.designWidth)
            return candidate;
    return XDPI;
}

ScreenMetrics::ScreenMetrics(int width, int height, double dotsPerInch)
    : densityClass(DensityClass::forStageWidth(width)) {
    const double designWidth = densityClass.designWidth;
    gfxScaleSet = designWidth / XDPI.designWidth;
    scaleFromSetWidth = width / designWidth;
    scaleFromSetHeight = height / (designWidth * 16 / 9);
    // The design shape is 9:16. A stage of 1200 by 1920 has the factors 1.11 and 1.0, whose mean
    // of 1.056 is cut to 1.05.
    scaleFromSet = std::min((scaleFromSetWidth + scaleFromSetHeight) / 2, MAX_SCALE_FROM_SET);
    pixelsToCentimeter = dotsPerInch / CENTIMETERS_PER_INCH;
    dpiCorrection = correctionForDiagonal(std::hypot(width, height) / pixelsToCentimeter);
    gfxScale = gfxScaleSet * scaleFromSet * dpiCorrection;

    const auto fontSize = [this](int base) {
        // Truncated before and after the correction: base 62 with scales 1, 1.05 and 0.92 gives
        // 65.1, 65, 59.8 and finally 59.
        return static_cast<int>(std::trunc(base * gfxScaleSet * scaleFromSet) * dpiCorrection);
    };
    bigFontSize = fontSize(100);
    mediumFontSize = fontSize(62);
    smallFontSize = fontSize(45);
}

} // namespace quorvane
