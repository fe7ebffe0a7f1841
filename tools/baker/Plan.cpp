/*
 * Turns the project's folders into the list of jobs that bake the game's files; almost nothing is
 * drawn or written while planning. The planner lists the source files, derives the output paths
 * and stores for each output, or pair of outputs, a function that does the work later. Inputs must
 * name everything that such a function reads, since runJobs decides by them whether the job is out
 * of date. Sheets and bitmap fonts are planned once per density, questions once per edition.
 */
#include "tools/baker/Plan.h"

#include "engine/runtime/Files.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/BitmapFont.h"
#include "tools/baker/Catalogue.h"
#include "tools/baker/Drawing.h"
#include "tools/baker/Edition.h"
#include "tools/baker/Sheet.h"
#include "tools/baker/ShippedDatabase.h"
#include "tools/baker/Typeface.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

struct Density {
    const char* folder;
    double scale;
};

// Each class is two thirds of the one before: a picture 108 pixels wide becomes 108, 72, 48 and 32
// wide.
constexpr std::array DENSITIES{Density{"XDPI", 1}, Density{"HDPI", 2.0 / 3}, Density{"MDPI", 4.0 / 9},
                               Density{"LDPI", 8.0 / 27}};

/// Each is made from the folder of art/ with the same base name.
constexpr std::array SHEET_IMAGES{"atlas1.png", "atlas2.atf", "atlas3.atf", "ui.png", "login.atf"};

/// The game forgets these pictures of art/ui/ before it loads the large sheets, and expects to find them there again.
constexpr std::array RELOADED_PICTURES{"arrow_back",        "cross_btn",        "ok_btn",
                                       "skin9_dialog_back", "skin9_grey_round", "skin9_green_round"};
constexpr std::string_view SHEET_OF_RELOADED_PICTURES = "atlas1";

/// The update screen cuts its two pictures from fixed rows, which reach down to these heights.
constexpr std::array WAIT_ATLAS_SIZES{Size{1024, 633}, Size{512, 320}};

constexpr int ICON_PIXELS = 256;

// Screens ask for the title font at 127 in every density class, so its declared size stays put while its glyphs
// shrink with the class. They ask for the poster font at a size that shrinks with the class, as its declared size does.
constexpr int TITLE_DECLARED_SIZE = 127;
constexpr double TITLE_EM_PIXELS = 106;
constexpr int POSTER_DECLARED_SIZE = 81;
constexpr double POSTER_EM_PIXELS = 72;

// Titles stand high in their line, because the header's text field reaches further down than its white band.
constexpr double TITLE_BASELINE_EMS = 0.75;
constexpr double POSTER_BASELINE_EMS = 0.95;

// The extension alone picks the format: ".atf" gives ATF, and anything else PNG.
void writeImage(const Path& file, const Bitmap& image) {
    engine::writeFileAtomically(file, file.extension() == ".atf" ? image.toAtf() : image.toPng());
}

std::vector<Path> joined(std::vector<Path> first, const std::vector<Path>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The planner is gone by the time its jobs run. The lambdas therefore capture local variables and
// parameters by value and touch no member; a member used inside one would capture `this` and
// dangle. This is why some methods first copy a project path into a local.
class Planner {
public:
    explicit Planner(const Project& project)
        : _project(project), _assets(project.output / "assets"), _parts(listFiles(project.art / "parts", ".svg")) {}

    std::vector<Job> plan() && {
        // Comes first, so that a clash of names stops the bake before any job exists.
        checkUniqueNames(allSheetPictures());
        for (const Density& density : DENSITIES) {
            for (const Path image : SHEET_IMAGES)
                addSheet(image, density);
            addBitmapFonts(density);
        }
        addLoosePictures();
        addCopy(_project.regularFont, _assets / "font/SourceSansPro-Regular.ttf");
        addCopy(_project.semiboldFont, _assets / "font/SourceSansPro-Semibold.ttf");
        addDocuments(_project.content);
        for (const Edition& edition : EDITIONS) {
            addDocuments(_project.content / edition.shorthand);
            addQuestions(edition);
        }
        return std::move(_jobs);
    }

private:
    // Lists each folder once. The pictures of art/ui/ that addSheet() also puts on a second sheet
    // are thus not taken for clashing names.
    std::vector<Path> allSheetPictures() const {
        std::vector<Path> pictures;
        for (const Path image : SHEET_IMAGES)
            pictures = joined(std::move(pictures), listFiles(_project.art / image.stem(), ".svg"));
        return pictures;
    }

    void addSheet(const Path& imageName, const Density& density) {
        std::vector<Path> pictures = listFiles(_project.art / imageName.stem(), ".svg");
        if (imageName.stem() == SHEET_OF_RELOADED_PICTURES) {
            std::ranges::copy_if(listFiles(_project.art / "ui", ".svg"), std::back_inserter(pictures),
                                 [](const Path& file) { return std::ranges::count(RELOADED_PICTURES, file.stem()); });
        }

        const Path image = _assets / "gfx" / density.folder / imageName;
        const Path description = Path(image).replace_extension(".xml");
        // All shared parts count as inputs of each sheet, because a drawing may refer to any of
        // them. Changing one part therefore bakes every sheet again.
        _jobs.push_back({joined(pictures, _parts), {image, description}, [=] {
                             const Sheet sheet = bakeSheet(pictures, density.scale, imageName);
                             writeImage(image, sheet.page);
                             engine::writeFileAtomically(description, sheet.description);
                         }});
    }

    void addBitmapFonts(const Density& density) {
        // The declared size follows the density: 81, 54, 36 and 24. The title font's does not,
        // though the em size of both fonts is scaled.
        const auto posterSize = static_cast<int>(std::lround(POSTER_DECLARED_SIZE * density.scale));
        addBitmapFont({"ThirstyRough", _project.titleFont, TITLE_DECLARED_SIZE, TITLE_EM_PIXELS * density.scale,
                       TITLE_BASELINE_EMS},
                      density);
        addBitmapFont({"baron", _project.posterFont, posterSize, POSTER_EM_PIXELS * density.scale, POSTER_BASELINE_EMS},
                      density);
    }

    void addBitmapFont(const BitmapFontStyle& style, const Density& density) {
        const Path image = _assets / "font" / density.folder / (style.face + ".png");
        const Path description = Path(image).replace_extension(".fnt");
        // The font file is the only input, as no drawing takes part.
        _jobs.push_back({{style.source}, {image, description}, [=] {
                             const Sheet font = bakeBitmapFont(style);
                             writeImage(image, font.page);
                             engine::writeFileAtomically(description, font.description);
                         }});
    }

    void addLoosePictures() {
        const Path& art = _project.art;
        addFolder(art / "loading", _assets / "gfx/Loading");
        addFolder(art / "embedded", _assets / "gfx/NODPI");
        addFolder(art / "ads", _project.output / "catalogue/ads");
        addFitted(art / "icon/quorvane.svg", _assets / "icon.png", {ICON_PIXELS, ICON_PIXELS});
        for (const Size size : WAIT_ATLAS_SIZES) {
            const std::string name = "waitImageAtlas" + std::to_string(size.width) + ".atf";
            addFitted(art / "wait/waitImageAtlas.svg", _assets / "gfx/NODPI" / name, size);
        }
    }

    /// Each drawing becomes a PNG of its own size.
    void addFolder(const Path& sources, const Path& folder) {
        for (const Path& source : listFiles(sources, ".svg")) {
            const Path image = folder / source.filename().replace_extension(".png");
            _jobs.push_back({joined({source}, _parts), {image}, [=] { writeImage(image, Drawing(source).render(1)); }});
        }
    }

    /// The drawing is scaled to the width of `size`, on a canvas at least as high as `size`.
    void addFitted(const Path& source, const Path& image, Size size) {
        _jobs.push_back({joined({source}, _parts), {image}, [=] {
                             const Drawing drawing(source);
                             // The factor 1.0 keeps this from being an integer division. A drawing
                             // 1024 wide that is fitted to 512 is rendered at 0.5.
                             const Bitmap picture = drawing.render(1.0 * size.width / drawing.size().width);
                             // The canvas grows with the picture and never cuts it: for a size of
                             // 512 x 320, a picture 300 high gets a canvas of 320, and one 340
                             // high keeps its 340.
                             Bitmap canvas({picture.size().width, std::max(size.height, picture.size().height)});
                             canvas.paste(picture, {});
                             writeImage(image, canvas);
                         }});
    }

    void addCopy(const Path& source, const Path& copy) {
        _jobs.push_back({{source}, {copy}, [=] { engine::writeFileAtomically(copy, readSource(source)); }});
    }

    // The font is an input although it is not copied, because the glyph check depends on it: a new
    // font must have the texts checked again. Only files directly in `folder` are taken, so the
    // shared content does not draw in the editions' folders.
    void addDocuments(const Path& folder) {
        const Path font = _project.semiboldFont;
        for (const Path& source : listFiles(folder, ".xml")) {
            const Path copy = _assets / source.filename();
            _jobs.push_back({{source, font}, {copy}, [=] {
                                 checkGlyphs(source, font);
                                 // Parsing and saving again, rather than copying bytes, stops
                                 // malformed XML here. It also lays the text out anew and drops
                                 // the comments, which pugixml skips by default.
                                 engine::writeFileAtomically(copy, toString(readXml(source)));
                             }});
        }
    }

    // One job covers the whole edition, since the catalogue is built from all of its packs
    // together. The catalogue file and the databases come from that same catalogue, so they cannot
    // differ in their questions. The schema and the key file are inputs too, so a change to either
    // writes the databases again.
    void addQuestions(const Edition& edition) {
        const Path folder = _project.content / edition.shorthand / "packs";
        const std::vector<Path> packFiles = listFiles(folder, ".txt");
        const Path schema = _project.content / "schema.sql";
        const Path keyFile = _project.databaseKeyFile;
        const Path font = _project.semiboldFont;
        const Path json = _project.output / "catalogue" / (std::string(edition.serverLanguage) + ".json");
        std::vector<Path> databases{_project.output / "editions" / edition.shorthand / "database.db"};
        const bool isShipped = _project.edition == edition.shorthand;
        // The shipped edition gets its database twice, at the top of the output and in its own
        // folder.
        if (isShipped)
            databases.insert(databases.begin(), _project.output / "database.db");

        _jobs.push_back({joined({schema, keyFile, font}, packFiles), joined(databases, {json}), [=] {
                             const Catalogue catalogue(packFiles);
                             // Only the shipped edition must have questions in its starting pack;
                             // the others bake without them. This check and the glyph check come
                             // before the first write, so a fault in the packs leaves the earlier
                             // outputs as they were.
                             if (isShipped && catalogue.questionsOf(edition.startingPackId).empty())
                                 throw BakeError(folder, "the edition's starting pack is missing");
                             for (const Path& file : packFiles)
                                 checkGlyphs(file, font);
                             engine::writeFileAtomically(json, catalogue.toJson());
                             for (const Path& file : databases)
                                 writeShippedDatabase(file, catalogue, edition, readSource(schema),
                                                      readSource(keyFile));
                         }});
    }

    // A reference, so the project must outlive the planner, though not the jobs.
    const Project& _project;
    Path _assets;
    std::vector<Path> _parts;
    std::vector<Job> _jobs;
};

} // namespace

std::vector<Job> planJobs(const Project& project) {
    return Planner(project).plan();
}

} // namespace baker
