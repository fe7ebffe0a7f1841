#pragma once

namespace quorvane {

class IPath;

/// A screen-density class: a set of pictures and bitmap fonts made for one design width.
struct DensityClass {
    /// Where the files of the class lie.
    const IPath& path;
    int designWidth;

    static DensityClass forStageWidth(int width);
};

/// The scale factors and font sizes that follow from a stage's size and density; Assets says what each one is for.
struct ScreenMetrics {
    DensityClass densityClass;
    double gfxScaleSet;
    double scaleFromSet;
    double scaleFromSetWidth;
    double scaleFromSetHeight;
    double pixelsToCentimeter;
    double dpiCorrection;
    double gfxScale;
    int bigFontSize;
    int mediumFontSize;
    int smallFontSize;

    ScreenMetrics(int width, int height, double dotsPerInch);
};

} // namespace quorvane
