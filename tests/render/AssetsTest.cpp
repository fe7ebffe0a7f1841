#include "engine/display/Image.h"
#include "engine/runtime/Files.h"
#include "tests/render/Studio.h"

#include <pugixml.hpp>

using namespace engine;

class AssetLoading : public Studio {
protected:
    std::string write(const std::string& name, const std::string& content) {
        writeFileAtomically(folder.path() / name, content);
        return folder.path() / name;
    }

    void load(std::vector<std::string> files) {
        progress.clear();
        failure.clear();
        assets.load(std::move(files), {assets, [this](double fraction) { progress.push_back(fraction); }},
                    {assets, [this](const std::string& message) { failure = message; }});
        runtime.advance(0);
    }

    std::vector<double> progress;
    std::string failure;
};

TEST_F(AssetLoading, KeepsRegionsAndDocumentsByNameAndPremultipliesPictures) {
    Bitmap sheet = painted(20, 10, [](int, int) { return 0xFF0000; });
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            sheet.at(x, y)[3] = 128;
    load({write("sheet.xml", R"(<Atlas image="sheet.png"><Region name="half.png" x="10" y="0" width="10" height="8"/></Atlas>)"),
          write("sheet.png", sheet.encodePng()), write("config.xml", "<config/>"), "assets/gfx/LDPI/login.atf"});

    EXPECT_EQ(progress, (std::vector{0.25, 0.5, 0.75, 1.0}));
    EXPECT_TRUE(assets.xml("config").child("config"));
    EXPECT_TRUE(assets.texture("login"));
    stage.setBackgroundColor(0x0000FF);
    EXPECT_EQ(stage.content().add<Image>(assets.texture("half.png")).bounds(), (Rect{0, 0, 10, 8}));
    EXPECT_THAT(colorAt(shoot(), 5, 5), IsAbout(0x80007F));
}

TEST_F(AssetLoading, ADamagedFileFailsByNameAndProgressNeverEnds) {
    const std::string png = painted(50, 50, [](int x, int y) { return x * y * 977; }).encodePng();
    const std::string atf = *readFile(runtime.directories().application / "assets/gfx/LDPI/login.atf");
    for (const std::string& file : {write("cut.png", png.substr(0, png.size() / 2)), write("cut.atf", atf.substr(0, 500)),
                                    write("huge.atf", "QTX1\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F"), write("cut.jpg", "\xFF\xD8\xFF\xC0"),
                                    write("cut.xml", "<config><param"), write("lonely.xml", "<Atlas/>"), std::string("missing.png")}) {
        load({file, write("good.png", png)});
        EXPECT_THAT(failure, testing::HasSubstr(file));
        EXPECT_THAT(progress, testing::Each(testing::Lt(1)));
    }
}
