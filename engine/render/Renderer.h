#pragma once

#include "engine/render/Bitmap.h"

#include <map>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Frame;
class TexturePage;

/// Draws frames on the GPU, and keeps the GPU's copies of the texture pages for as long as the pages live.
class Renderer {
public:
    /// Throws when the window offers no OpenGL.
    Renderer(SDL_Window* window, bool waitForVerticalSync);
    ~Renderer();

    /// The window's size in real pixels.
    Size outputSize() const;
    void show(const Frame& frame);
    /// Draws the frame aside and answers its pixels.
    Bitmap capture(const Frame& frame);
    Bitmap readBack(const std::shared_ptr<TexturePage>& page, Point topLeft, Size size);

    /// Call when the graphics context was lost: every page is sent again when it is next drawn.
    void forgetPages() {
        _pages.clear();
        _blank.reset();
    }

private:
    struct Release {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };
    using GpuTexture = std::unique_ptr<SDL_Texture, Release>;

    struct GpuPage {
        /// None only while a page is being sent anew.
        GpuTexture texture;
        bool hasMipmaps = false;
        /// Whether level 0 has changed since the mipmaps were made from it.
        bool mipmapsAreStale = false;
        std::uint64_t lastDrawn = 0;
    };

    GpuTexture createTexture(Size size, int access);
    GpuPage& upToDate(const std::shared_ptr<TexturePage>& page, bool needsMipmaps);
    void letGoOfDeletedTextures();
    void preparePages(const Frame& frame);
    void drawBatches(const Frame& frame);
    Bitmap takeTarget(Size size);

    std::unique_ptr<SDL_Renderer, Release> _renderer;
    GpuTexture _blank;
    std::map<std::weak_ptr<TexturePage>, GpuPage, std::owner_less<>> _pages;
    /// Until the driver has once refused to, a page that gains mipmaps is sent again rather than enlarged in place.
    bool _canReserveMipmaps = true;
    /// Counts the frames prepared.
    std::uint64_t _frames = 0;
};

} // namespace engine
