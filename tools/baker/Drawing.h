#pragma once

#include "tools/baker/Bitmap.h"
#include "tools/baker/Files.h"

#include <memory>

using RsvgHandle = struct _RsvgHandle; // NOLINT(bugprone-reserved-identifier): the library's own name

namespace baker {

/// One SVG source, which lies in a folder directly under art/ and may use shared drawings as
/// href="../parts/file.svg#id". A syntax error, a missing size or a dangling reference is a BakeError.
class Drawing {
public:
    explicit Drawing(Path file);

    /// The declared size times `scale`, rounded to whole pixels and at least one.
    Size size(double scale = 1) const;

    /// Fills exactly size(scale), so that a skin which reaches its edges has no half-transparent rim in any density.
    Bitmap render(double scale) const;

private:
    Path _file;
    std::unique_ptr<RsvgHandle, void (*)(void*)> _handle;
    double _width = 0;
    double _height = 0;
};

} // namespace baker
