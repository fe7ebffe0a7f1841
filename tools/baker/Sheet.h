#pragma once

#include "tools/baker/Bitmap.h"
#include "tools/baker/Files.h"

namespace baker {

/// Many pictures on one page, and the XML description of where each lies.
struct Sheet {
    Bitmap page;
    std::string description;
};

/// Draws and packs the pictures at `scale`. `imageName` is the file name under which the page will be stored.
Sheet bakeSheet(const std::vector<Path>& pictures, double scale, const std::string& imageName);

/// The game finds a picture by its name alone, whichever sheet holds it; throws when two sources share a name.
void checkUniqueNames(const std::vector<Path>& pictures);

} // namespace baker
