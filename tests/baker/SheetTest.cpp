/*
 * Bakes small SVG pictures into one sheet and checks the page's pixels, the description that goes
 * with it and the messages for faulty pictures. The sources are real files in the test's folder,
 * because pictures refer to each other by relative path. The description tells where each region
 * lies, and the pixels are then read from the page at that place.
 */
#include "tools/baker/Sheet.h"

#include "tests/baker/Workshop.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace baker {
namespace {

using SheetTest = Workshop;

std::string svg(int width, int height, std::string_view body = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width, height,
                       body);
}

TEST_F(SheetTest, ScaledPicturesFillTheirRegionsAndReachBeyondThem) {
    write("parts/p.svg", svg(1, 1, R"(<rect id="blue" width="50" height="20" fill="#00f"/>)"));
    const Sheet sheet = bakeSheet({write("ui/skin.svg", svg(100, 40, R"(<rect width="100" height="40" fill="#f00"/>)")),
                                   write("ui/av_hat.svg", svg(50, 20, R"(<use href="../parts/p.svg#blue"/>)"))},
                                  2.0 / 3, "ui.png");
    pugi::xml_document description;
    description.load_string(sheet.description.c_str());

    // Sizes are rounded to the nearest pixel: 100 x 40 at 2/3 is 66.7 x 26.7 and becomes 67 x 27,
    // while 50 x 20 becomes 33 x 13.
    const std::tuple<const char*, Size, Pixel> regions[] = {{"skin.png", {67, 27}, {255, 0, 0, 255}},
                                                            {"av_hat", {33, 13}, {0, 0, 255, 255}}};
    for (const auto& [name, size, colour] : regions) {
        const auto region = description.child("Atlas").find_child_by_attribute("name", name);
        ASSERT_EQ(region.attribute("width").as_int(), size.width) << name;
        ASSERT_EQ(region.attribute("height").as_int(), size.height) << name;
        const Point corner{region.attribute("x").as_int(), region.attribute("y").as_int()};
        // The loops run from -1 up to and including the size, so they also cover a border one
        // pixel wide around the region, which must have the picture's own colour.
        for (int y = -1; y <= size.height; ++y)
            for (int x = -1; x <= size.width; ++x)
                ASSERT_EQ(sheet.page.at(corner.x + x, corner.y + y), colour) << name << " at " << x << "," << y;
    }
}

TEST_F(SheetTest, RefusesAFaultyPictureByItsFileName) {
    write("parts/p.svg", svg(1, 1, R"(<g id="head"/>)"));
    // The two line breaks put the unclosed <g> on the third line, hence "bad.svg:3: " in the first
    // case.
    const std::pair<std::string, std::string> faults[] = {
        {svg(10, 10, "\n\n<g>"), "bad.svg:3: "},
        {"<html/>", "bad.svg: "},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", "bad.svg: the <svg> element needs a width"},
        {svg(10, 10, R"(<use href="../parts/p.svg#haed"/>)"), "bad.svg: the reference \"../parts/p.svg#haed\""},
        {svg(10, 10, R"(<use href="../parts/q.svg#head"/>)"), "bad.svg: the reference \"../parts/q.svg#head\""},
        {svg(4000, 4000), "bad.svg: the sheet ui.png is overfull"},
    };
    // A good picture goes first in each bake, so a message has to pick out the bad one, even when
    // only both together overfill the sheet.
    const Path sound = write("ui/sound.svg", svg(200, 200));
    for (const auto& [source, message] : faults) {
        const Path bad = write("ui/bad.svg", source);
        EXPECT_THAT([&] { bakeSheet({sound, bad}, 1, "ui.png"); }, failsWith(message));
    }
}

TEST_F(SheetTest, RefusesANameUsedInTwoSheets) {
    // Only the paths matter here, so no files are written. Folder and extension do not make a name
    // unique, and the later path gets the blame.
    const std::vector<Path> pictures{"ui/coin.svg", "ui/glove.svg", "atlas1/coin.svg"};
    EXPECT_THAT([&] { checkUniqueNames(pictures); },
                failsWith("atlas1/coin.svg: the name is already used by ui/coin.svg"));
}

} // namespace
} // namespace baker
