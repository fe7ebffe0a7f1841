#include "engine/render/RegionCache.h"
#include "engine/display/Image.h"
#include "engine/render/ColorMatrix.h"
#include "engine/render/CompressedBitmap.h"
#include "engine/render/TexturePage.h"
#include "engine/window/Viewport.h"
#include "tests/render/Studio.h"

#include <cstring>
#include <set>

using namespace engine;

namespace {

constexpr int EDGE = 4;

/// A sheet as the baker makes them: pictures with their edge pixels repeated around them, apart from each other.
struct Sheet {
    Bitmap pixels;
    std::vector<Rect> regions;
};

Sheet bakedSheet(int width, int height, const std::vector<Rect>& regions) {
    Sheet sheet{Bitmap(width, height), regions};
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const Rect& region = regions[i];
        for (int y = std::max(static_cast<int>(region.y) - EDGE, 0); y < std::min(region.bottom() + EDGE, 1.0 * height);
             ++y) {
            for (int x = std::max(static_cast<int>(region.x) - EDGE, 0);
                 x < std::min(region.right() + EDGE, 1.0 * width); ++x) {
                const int inX = std::clamp(x, static_cast<int>(region.x), static_cast<int>(region.right()) - 1);
                const int inY = std::clamp(y, static_cast<int>(region.y), static_cast<int>(region.bottom()) - 1);
                const auto shade = [&](int salt) {
                    return static_cast<std::uint8_t>((inX * 37 + inY * 11 + salt) % 200);
                };
                std::uint8_t* pixel = sheet.pixels.at(x, y);
                const std::uint8_t alpha = (inX + inY) % 3 == 0 ? 160 : 255;
                pixel[0] = static_cast<std::uint8_t>(shade(0) * alpha / 255);
                pixel[1] = static_cast<std::uint8_t>(shade(70 * static_cast<int>(i)) * alpha / 255);
                pixel[2] = static_cast<std::uint8_t>(shade(130) * alpha / 255);
                pixel[3] = alpha;
            }
        }
    }
    return sheet;
}

/// The sheet's regions as the game gets them: on a page that keeps its pixels packed and knows its regions.
std::vector<Texture> cachedRegions(const Sheet& sheet) {
    const Texture page = Texture::fromBitmap(CompressedBitmap(sheet.pixels));
    std::vector<Texture> regions;
    for (const Rect& region : sheet.regions) {
        page.page()->addRegion(region);
        regions.push_back(page.subTexture(region));
    }
    return regions;
}

/// The same regions on a page of their own, which is drawn as it is.
std::vector<Texture> directRegions(const Sheet& sheet) {
    const Texture page = Texture::fromBitmap(sheet.pixels);
    std::vector<Texture> regions;
    for (const Rect& region : sheet.regions)
        regions.push_back(page.subTexture(region));
    return regions;
}

int largestDifference(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
    return largest;
}

/// The top left corner of a shot, where a picture drawn at the origin lies.
Bitmap corner(const Bitmap& shot, Size size) {
    Bitmap part(size.width, size.height);
    for (int y = 0; y < size.height; ++y)
        std::memcpy(part.at(0, y), shot.at(0, y), size.width * 4UL);
    return part;
}

double meanDifference(const Bitmap& a, const Bitmap& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        sum += std::abs(a.pixels[i] - b.pixels[i]);
    return sum / static_cast<double>(a.pixels.size());
}

} // namespace

TEST(CompressedBitmapCut, GivesThePixelsOfEachAreaAcrossBands) {
    Bitmap bitmap(700, 300);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
        bitmap.pixels[i] = static_cast<std::uint8_t>(i * 7 % 251);
    const CompressedBitmap packed(bitmap);
    const std::vector<Rect> areas{{0, 0, 700, 300}, {13, 60, 40, 170}, {690, 299, 10, 1}, {100, 70, 5, 5}};
    const std::vector<Bitmap> pieces = packed.cut(areas);
    for (std::size_t i = 0; i < areas.size(); ++i)
        for (int y = 0; y < areas[i].height; ++y)
            ASSERT_EQ(std::memcmp(pieces[i].at(0, y),
                                  bitmap.at(static_cast<int>(areas[i].x), static_cast<int>(areas[i].y) + y),
                                  pieces[i].width * 4UL),
                      0)
                << i << ", row " << y;
    const Rect outside{650, 10, 60, 10};
    EXPECT_THROW(packed.cut({&outside, 1}), std::out_of_range);
}

using RegionCacheDrawing = Studio;

TEST_F(RegionCacheDrawing, RegionsLookAsOnTheirSheetAtAnySizeTurnAndFilter) {
    // The last lies a pixel from the sheet's edge, as a font's glyphs may.
    const Sheet sheet = bakedSheet(
        300, 200, {{4, 4, 90, 70}, {130, 9, 61, 117}, {205, 150, 33, 21}, {8, 90, 113, 101}, {285, 30, 14, 50}});
    const std::array<Point, 5> places{{{20, 20}, {65, 20}, {20, 110}, {65, 110}, {150, 30}}};
    const auto greyed = std::make_shared<ColorMatrix>(
        ColorMatrix{{0.3, 0.6, 0.1, 0, 0, 0.3, 0.6, 0.1, 0, 0, 0.3, 0.6, 0.1, 0, 0, 0, 0, 0, 1, 0}});
    // Scale, turn, filter, and how far the two may differ at most and on average. On a page of another size the
    // samples round apart. At half the size, on whole pixels, the linear filter takes the mean of the four pixels
    // that the halved copy holds; at other sizes a shrunk copy is smoother than the sheet under the linear filter,
    // but a copy drawn half a pixel off differs several times as much.
    const std::tuple<double, double, bool, int, double> CASES[] = {
        {1, 0, false, 0, 0},       {0.9, 0, false, 3, 0.1},   {1.6, 0.4, false, 3, 0.1},
        {0.75, 0, false, 255, 2},  {0.5, 0, false, 2, 0.1},   {0.3, 0.2, false, 255, 0.4},
        {0.2, 1, false, 255, 0.4}, {0.1, 0.5, false, 3, 0.1}, {1, 0, true, 0, 0}};
    for (const auto& [scale, turn, filter, largest, mean] : CASES) {
        std::array<Bitmap, 2> shots;
        for (const bool cached : {false, true}) {
            stage.content().disposeChildren();
            const std::vector<Texture> regions = cached ? cachedRegions(sheet) : directRegions(sheet);
            for (std::size_t i = 0; i < regions.size(); ++i) {
                auto& image = stage.content().add<Image>(regions[i]);
                image.setPosition(places.at(i));
                image.setScale(scale);
                image.setRotation(turn);
                if (filter)
                    image.setFilter(greyed);
            }
            shots[cached] = shoot();
        }
        EXPECT_LE(largestDifference(shots[0], shots[1]), largest) << scale << " " << turn << " " << filter;
        EXPECT_LE(meanDifference(shots[0], shots[1]), mean) << scale << " " << turn << " " << filter;
    }

    // After a lost graphics context the cache's pages are made again from the sheets.
    const Bitmap before = shoot();
    camera().renderer().forgetPages();
    EXPECT_EQ(largestDifference(before, shoot()), 0);
}

TEST_F(RegionCacheDrawing, OnlyTheDrawnRegionsLeaveTheirSheet) {
    const Sheet sheet = bakedSheet(2000, 1200, {{4, 4, 50, 50}, {1500, 1000, 400, 150}, {70, 4, 900, 800}});
    const std::vector<Texture> regions = cachedRegions(sheet);
    stage.content().add<Image>(regions[0]);
    stage.content().add<Image>(regions[0].subTexture({10, 10, 20, 20})).setX(60);
    Frame frame;
    Viewport(stage, {200, 200}).paint(frame);

    ASSERT_EQ(frame.batches().size(), 1U);
    EXPECT_NE(frame.batches()[0].page, regions[0].page());
    ASSERT_EQ(frame.regions().pages().size(), 1U);
    EXPECT_EQ(frame.regions().pages()[0]->size(), (Size{RegionCache::PAGE_SIDE, RegionCache::PAGE_SIDE}));

    // A region too large to share a page gets one of its own size, with its margin.
    stage.content().add<Image>(regions[2]);
    Viewport(stage, {200, 200}).paint(frame);
    ASSERT_EQ(frame.regions().pages().size(), 2U);
    EXPECT_EQ(frame.regions().pages()[1]->size(), (Size{902, 802}));

    // A texture outside every region, or on a page that is no sheet, is drawn from its own page.
    RegionCache cache;
    EXPECT_FALSE(cache.place(Texture(regions[0].page(), {60, 60, 5, 5}, {}), 1.0));
    EXPECT_FALSE(cache.place(Texture::fromBitmap(Bitmap(8, 8)), 1.0));

    // Drawn from a copy at half its size, a region drawn at half its size needs no mipmaps; far smaller, it does.
    for (const auto& [scale, minified] : {std::pair{0.5, false}, {0.1, true}}) {
        stage.content().disposeChildren();
        stage.content().add<Image>(regions[0]).setScale(scale);
        Frame small;
        Viewport(stage, {200, 200}).paint(small);
        ASSERT_EQ(small.batches().size(), 1U);
        EXPECT_EQ(small.batches()[0].isMinified, minified) << scale;
    }
}

TEST_F(RegionCacheDrawing, ARegionKeepsACopyWhileItDrawsAtTheScaleAsked) {
    const Sheet sheet = bakedSheet(300, 200, {{4, 4, 50, 50}, {100, 4, 31, 40}, {150, 4, 40, 40}});
    const std::vector<Texture> regions = cachedRegions(sheet);
    RegionCache cache;
    // At half or three quarters of its size a region is copied at that size.
    const RegionCache::Spot half = *cache.place(regions[0], 0.5);
    EXPECT_EQ(half.scale, 0.5);
    EXPECT_EQ(half.region.width, 25);
    EXPECT_EQ(cache.place(regions[2], 0.7)->region.width, 30);
    // Drawn larger it needs a whole copy, which then serves down to where it would need mipmaps.
    EXPECT_EQ(cache.place(regions[1], 1)->scale, 1);
    EXPECT_EQ(cache.place(regions[1], 0.5)->scale, 1);
    EXPECT_EQ(cache.place(regions[1], 0.3)->scale, 0.5);
    // Smaller still, a copy with mipmaps serves at any size, on a page of its kind.
    EXPECT_EQ(cache.place(regions[0], 0.05)->scale, 1);
    EXPECT_EQ(cache.place(regions[0], 0.7)->page->get(), cache.place(regions[0], 0.05)->page->get());
    EXPECT_NE(cache.place(regions[0], 0.05)->page->get(), half.page->get());
    EXPECT_EQ(cache.place(regions[0], 0.5)->page->get(), half.page->get());
    EXPECT_EQ(cache.pages().size(), 2U);

    // A picture that is no region of a sheet is copied only shrunk, down to an eighth of its size, which no region
    // is, and looks as it does drawn itself.
    const Texture whole(regions[0].page(), {0, 0, 300, 200}, {});
    EXPECT_FALSE(cache.place(whole, 1));
    EXPECT_FALSE(cache.place(whole, 0.05));
    EXPECT_EQ(cache.place(whole, 0.5)->region.width, 150);
    EXPECT_EQ(cache.place(whole, 0.1)->scale, 0.125);
    EXPECT_EQ(cache.place(regions[2], 0.1)->scale, 1);
    // Compared where the picture lies. At an eighth the sheet is drawn with mipmaps, which differ from the mean at
    // the pixels' edges; a copy a pixel off differs several times as much.
    for (const auto& [scale, largest, mean] : {std::tuple{0.5, 2, 0.5}, {0.1, 255, 3.0}}) {
        std::array<Bitmap, 2> shots;
        for (const Texture& picture : {Texture::fromBitmap(sheet.pixels), whole}) {
            stage.content().disposeChildren();
            stage.content().add<Image>(picture).setScale(scale);
            shots[picture.page() == whole.page()] =
                corner(shoot(), {static_cast<int>(300 * scale), static_cast<int>(200 * scale)});
        }
        EXPECT_LE(largestDifference(shots[0], shots[1]), largest) << scale;
        EXPECT_LE(meanDifference(shots[0], shots[1]), mean) << scale;
    }
}

TEST_F(RegionCacheDrawing, ALargeRegionArrivesWholeThoughItIsCopiedInStrips) {
    // More pixels than one batch of strips takes, so that its lower part comes in a later one.
    const Sheet sheet = bakedSheet(720, 640, {{8, 8, 700, 620}});
    for (const auto& [scale, at, largest] : {std::tuple{1.0, Point{-520, -440}, 0}, {0.5, Point{-200, -150}, 2}}) {
        std::array<Bitmap, 2> shots;
        for (const bool cached : {false, true}) {
            stage.content().disposeChildren();
            const std::vector<Texture> regions = cached ? cachedRegions(sheet) : directRegions(sheet);
            auto& image = stage.content().add<Image>(regions[0]);
            image.setPosition(at);
            image.setScale(scale);
            shots[cached] = shoot();
        }
        EXPECT_LE(largestDifference(shots[0], shots[1]), largest) << scale;
    }
}

/// Regions that each fill a shared page by a quarter, so that four of them take one page.
std::vector<Texture> quarterPageRegions() {
    std::vector<Rect> areas;
    for (int i = 0; i < 40; ++i)
        areas.push_back({8.0 + 520 * (i % 7), 8.0 + 520 * (i / 7), 500, 500});
    return cachedRegions(bakedSheet(3700, 3200, areas));
}

constexpr std::size_t PAGES_IN_BUDGET =
    RegionCache::BUDGET_BYTES / (4UL * RegionCache::PAGE_SIDE * RegionCache::PAGE_SIDE);

TEST(RegionCache, PagesIdleForAWhileMakeRoomOnceTheBudgetIsSpent) {
    const std::vector<Texture> regions = quarterPageRegions();
    const std::size_t pagesInBudget = PAGES_IN_BUDGET;
    // What is in use is never dropped, however far over the budget. The last page keeps room for one region, which
    // a region placed once the budget is spent does not take: an idle page stays idle and makes room. A large target
    // has a budget that holds them all.
    const std::size_t inUse = 4 * (pagesInBudget + 2) - 1;
    for (const auto& [target, pagesKept] :
         {std::pair{Size{540, 960}, pagesInBudget}, {Size{1080, 1920}, pagesInBudget + 2}}) {
        RegionCache cache;
        const auto pagesOf = [&](std::size_t first, std::size_t count) {
            std::set<TexturePage*> pages;
            for (std::size_t i = first; i < first + count; ++i)
                pages.insert(cache.place(regions[i], 1.0)->page->get());
            return pages;
        };
        for (int frame = 0; frame < 3; ++frame) {
            cache.startFrame(target);
            EXPECT_EQ(pagesOf(0, inUse).size(), pagesInBudget + 2);
        }
        for (std::uint64_t frame = 0; frame <= RegionCache::IDLE_FRAMES; ++frame)
            cache.startFrame(target);
        cache.place(regions[inUse], 1.0);
        EXPECT_EQ(cache.pages().size(), pagesKept) << target.width;

        // A region of a dropped page is placed anew, with the same pixels around it.
        const RegionCache::Spot again = *cache.place(regions[0], 1.0);
        EXPECT_EQ(again.region.width, 500);
        EXPECT_THAT(cache.pages(), testing::Contains(*again.page));
    }
}

TEST(RegionCache, OnlyAPageNoneOfTheLastFramesDrewMakesRoom) {
    // The budget's pages are full, and one region more needs a page; the first page was last drawn a while ago.
    const std::vector<Texture> regions = quarterPageRegions();
    const std::size_t full = 4 * PAGES_IN_BUDGET;
    for (const auto& [framesSince, isDropped] :
         {std::pair{RegionCache::IDLE_FRAMES - 1, false}, {RegionCache::IDLE_FRAMES, true}}) {
        RegionCache cache;
        cache.startFrame();
        for (std::size_t i = 0; i < full; ++i)
            cache.place(regions[i], 1.0);
        const std::shared_ptr<TexturePage> first = *cache.place(regions[0], 1.0)->page;
        for (std::uint64_t frame = 0; frame < framesSince; ++frame)
            cache.startFrame();
        cache.place(regions[full], 1.0);
        EXPECT_EQ(std::ranges::count(cache.pages(), first), isDropped ? 0 : 1) << framesSince;
    }
}

TEST_F(RegionCacheDrawing, APageOfCoverageOnlyLooksAsOneOfFullColour) {
    Bitmap coverage(64, 48);
    for (int y = 0; y < coverage.height; ++y)
        for (int x = 0; x < coverage.width; ++x)
            std::fill_n(coverage.at(x, y), 4, static_cast<std::uint8_t>((x * 13 + y * 7) % 256));
    std::array<Bitmap, 2> shots;
    for (const bool coverageOnly : {false, true}) {
        stage.content().disposeChildren();
        const Texture page = Texture::fromBitmap(coverage);
        if (coverageOnly)
            page.page()->setHoldsCoverageOnly();
        auto& image = stage.content().add<Image>(page);
        image.setPosition(30, 20);
        image.setScale(1.7);
        image.setRotation(0.3);
        image.setColor(0x3080F0);
        stage.content().add<Image>(page.subTexture({10, 10, 30, 20})).setPosition(120, 150);
        shots[coverageOnly] = shoot();
    }
    EXPECT_EQ(largestDifference(shots[0], shots[1]), 0);
}

TEST_F(RegionCacheDrawing, APictureDrawnFarSmallerShowsTheMeanOfItsPixels) {
    // Black and white pixels in turn: without mipmaps, or with wrong ones, the filter picks some of either.
    constexpr int SIDE = 512;
    const Bitmap checks = painted(SIDE, SIDE, [](int x, int y) { return (x + y) % 2 == 0 ? 0 : 0xFFFFFF; });
    Sheet sheet{Bitmap(SIDE + 16, SIDE + 16), {{8, 8, SIDE, SIDE}}};
    for (int y = 0; y < SIDE; ++y)
        std::memcpy(sheet.pixels.at(8, 8 + y), checks.at(0, y), SIDE * 4UL);
    // A picture of its own, sent whole with its mipmaps, and a region copied into a page that has them.
    for (const Texture& picture : {Texture::fromBitmap(checks), cachedRegions(sheet)[0]}) {
        stage.content().disposeChildren();
        // Off the pixel grid, as without mipmaps the linear filter would take the mean of four pixels on it.
        auto& image = stage.content().add<Image>(picture);
        image.setScale(0.1);
        image.setPosition(0.25, 0.25);
        const Bitmap shot = shoot();
        for (const int at : {10, 25, 40})
            EXPECT_THAT(colorAt(shot, at, at), IsAbout(0x808080U)) << at;
    }
}
