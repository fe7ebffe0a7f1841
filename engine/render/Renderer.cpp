#include "engine/render/Renderer.h"

#include "engine/render/Frame.h"
#include "engine/render/TexturePage.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

/// The margins in the sheets keep neighbours out of this many halvings.
constexpr int MIPMAP_LEVELS = 2;
/// Leaves pictures drawn at more than 60% of their size as sharp as they are without mipmaps.
constexpr float MIPMAP_BIAS = -0.75F;

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void send(SDL_Texture* texture, int x, int y, const Bitmap& pixels) {
    const SDL_Rect area{x, y, pixels.width, pixels.height};
    SDL_UpdateTexture(texture, &area, pixels.pixels.data(), pixels.width * 4);
}

Bitmap footerFor(const Bitmap& pixels) {
    Bitmap footer(pixels.width, TexturePage::FOOTER_ROWS);
    for (int y = 0; y < footer.height; ++y)
        std::memcpy(footer.at(0, y), pixels.at(0, pixels.height - 1), pixels.width * 4UL);
    for (int y = footer.height - 2; y < footer.height; ++y)
        std::memset(footer.at(0, y), 255, std::min(pixels.width, 2) * 4UL);
    return footer;
}

template <class Function>
Function glFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool isOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    return std::string_view(info.name) == "opengl";
}

/// SDL has no mipmaps of its own, but lends its textures to OpenGL. Draws the texture from its mipmaps, which are made
/// from level 0 when `make`; else they have been sent.
void useMipmaps(SDL_Renderer* renderer, SDL_Texture* texture, bool make) {
    if (!isOpenGl(renderer) || (make && !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) ||
        SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    const auto setParameter = glFunction<decltype(&glTexParameterf)>("glTexParameterf");
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, MIPMAP_LEVELS);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MIPMAP_BIAS);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    if (make)
        glFunction<PFNGLGENERATEMIPMAPPROC>("glGenerateMipmap")(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(texture);
}

/// A patch whose corners lie on this grid has mipmaps of its own: its lower levels depend on its pixels alone.
constexpr int MIPMAP_GRID = 1 << MIPMAP_LEVELS;

bool isOnMipmapGrid(const TexturePage::Patch& patch) {
    return patch.x % MIPMAP_GRID == 0 && patch.y % MIPMAP_GRID == 0 && patch.pixels.width % MIPMAP_GRID == 0 &&
           patch.pixels.height % MIPMAP_GRID == 0;
}

/// Sends a patch's lower levels, made on the processor. It spares making the mipmaps of the whole page anew, and
/// the driver's making them, which in software compiles shaders of its own. False where it cannot.
bool sendLowerLevels(SDL_Renderer* renderer, SDL_Texture* texture, const TexturePage::Patch& patch) {
    if (!isOpenGl(renderer) || !isOnMipmapGrid(patch))
        return false;
    const auto store = glFunction<decltype(&glPixelStorei)>("glPixelStorei");
    const auto update = glFunction<decltype(&glTexSubImage2D)>("glTexSubImage2D");
    if (!store || !update || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return false;
    store(GL_UNPACK_ROW_LENGTH, 0);
    store(GL_UNPACK_ALIGNMENT, 4);
    Bitmap level = patch.pixels.shrunk(1, 2);
    for (int depth = 1; depth <= MIPMAP_LEVELS; ++depth) {
        update(GL_TEXTURE_2D, depth, patch.x >> depth, patch.y >> depth, level.width, level.height, GL_RGBA,
               GL_UNSIGNED_BYTE, level.pixels.data());
        if (depth < MIPMAP_LEVELS)
            level = level.shrunk(1, 2);
    }
    SDL_GL_UnbindTexture(texture);
    return true;
}

constexpr int STALE_ERRORS_CLEARED = 16;
constexpr std::uint64_t IDLE_SHEET_FRAMES = 30;

/// Gives a texture that holds no pixels yet the storage of all its levels at once. Without it the driver makes that
/// storage when the mipmaps are made, and copies the picture into it while the old storage still exists.
bool reserveMipmaps(SDL_Renderer* renderer, SDL_Texture* texture, Size size) {
    if (!isOpenGl(renderer) || !SDL_GL_ExtensionSupported("GL_ARB_texture_storage"))
        return false;
    const auto reserve = glFunction<PFNGLTEXSTORAGE2DPROC>("glTexStorage2D");
    const auto error = glFunction<decltype(&glGetError)>("glGetError");
    if (!reserve || !error || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return false;
    // Earlier errors are cleared first; a lost context could report them without end.
    for (int stale = 0; stale < STALE_ERRORS_CLEARED && error() != GL_NO_ERROR; ++stale) {
    }
    reserve(GL_TEXTURE_2D, MIPMAP_LEVELS + 1, GL_RGBA8, size.width, size.height);
    const bool reserved = error() == GL_NO_ERROR;
    SDL_GL_UnbindTexture(texture);
    return reserved;
}

/// Keeps a picture that is white all over, premultiplied, at a byte a pixel: an intensity texture reads as the
/// same premultiplied white. Pixels are still sent as RGBA, of which the driver keeps the red.
void keepCoverageOnly(SDL_Renderer* renderer, SDL_Texture* texture, Size size) {
    if (!isOpenGl(renderer))
        return;
    const auto define = glFunction<decltype(&glTexImage2D)>("glTexImage2D");
    const auto error = glFunction<decltype(&glGetError)>("glGetError");
    if (!define || !error || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    for (int stale = 0; stale < STALE_ERRORS_CLEARED && error() != GL_NO_ERROR; ++stale) {
    }
    define(GL_TEXTURE_2D, 0, GL_INTENSITY8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Where the driver refuses, the texture is as SDL made it.
    if (error() != GL_NO_ERROR)
        define(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SDL_GL_UnbindTexture(texture);
}

} // namespace

void Renderer::Release::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Renderer::Release::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Renderer::Renderer(SDL_Window* window, bool waitForVerticalSync)
    : _renderer(SDL_CreateRenderer(window, -1,
                                   SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                       (waitForVerticalSync ? SDL_RENDERER_PRESENTVSYNC : 0))) {
    if (!_renderer || SDL_SetRenderDrawBlendMode(_renderer.get(), premultipliedBlending()) != 0)
        fail("Cannot draw with OpenGL");
}

Renderer::~Renderer() = default;

Size Renderer::outputSize() const {
    Size size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.width, &size.height);
    return size;
}

void Renderer::show(const Frame& frame) {
    preparePages(frame);
    drawBatches(frame);
    SDL_RenderPresent(_renderer.get());
}

Bitmap Renderer::capture(const Frame& frame) {
    preparePages(frame);
    const GpuTexture target = createTexture(frame.size(), SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(_renderer.get(), target.get());
    drawBatches(frame);
    return takeTarget(frame.size());
}

Bitmap Renderer::readBack(const std::shared_ptr<TexturePage>& page, Point topLeft, Size size) {
    SDL_Texture* source = upToDate(page, false).texture.get();
    const GpuTexture target = createTexture(size, SDL_TEXTUREACCESS_TARGET);
    const SDL_Rect region{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), size.width, size.height};
    SDL_SetRenderTarget(_renderer.get(), target.get());
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 0);
    SDL_RenderClear(_renderer.get());
    SDL_RenderCopy(_renderer.get(), source, &region, nullptr);
    return takeTarget(size);
}

Renderer::GpuTexture Renderer::createTexture(Size size, int access) {
    GpuTexture texture(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.width, size.height));
    if (!texture)
        fail("Cannot make a texture");
    SDL_SetTextureBlendMode(texture.get(), premultipliedBlending());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Renderer::GpuPage& Renderer::upToDate(const std::shared_ptr<TexturePage>& page, bool needsMipmaps) {
    GpuPage& onGpu = _pages[page];
    onGpu.lastDrawn = _frames;
    if (onGpu.texture && needsMipmaps && !onGpu.hasMipmaps) {
        if (_canReserveMipmaps) {
            // Sent again from the source into storage with room for the mipmaps; the old storage goes first.
            onGpu.texture.reset();
            letGoOfDeletedTextures();
        } else {
            onGpu.hasMipmaps = true;
            onGpu.mipmapsAreStale = true;
        }
    }

    if (!onGpu.texture) {
        onGpu.texture = createTexture(page->sizeOnGpu(), SDL_TEXTUREACCESS_STATIC);
        if (page->holdsCoverageOnly() && !needsMipmaps)
            keepCoverageOnly(_renderer.get(), onGpu.texture.get(), page->sizeOnGpu());
        if (needsMipmaps)
            _canReserveMipmaps = reserveMipmaps(_renderer.get(), onGpu.texture.get(), page->sizeOnGpu());
        // Lower levels go with the rows where their storage is there and the rows lie on the grid of mipmaps.
        bool sendsLowerLevels = needsMipmaps && _canReserveMipmaps;
        const auto sendRows = [&](TexturePage::Patch rows) {
            send(onGpu.texture.get(), rows.x, rows.y, rows.pixels);
            sendsLowerLevels = sendsLowerLevels && sendLowerLevels(_renderer.get(), onGpu.texture.get(), rows);
        };
        for (int top = 0; top < page->size().height;) {
            TexturePage::Patch rows{0, top, page->takeRows(*this, top)};
            top += rows.pixels.height;
            Bitmap footer = top == page->size().height ? footerFor(rows.pixels) : Bitmap();
            sendRows(std::move(rows));
            if (footer.height > 0)
                sendRows({0, top, std::move(footer)});
        }
        onGpu.hasMipmaps = needsMipmaps;
        onGpu.mipmapsAreStale = needsMipmaps && !sendsLowerLevels;
        if (needsMipmaps && sendsLowerLevels)
            useMipmaps(_renderer.get(), onGpu.texture.get(), false);
    }
    for (auto patches = page->takePatches(); !patches.empty(); patches = page->takePatches()) {
        for (const TexturePage::Patch& patch : patches) {
            send(onGpu.texture.get(), patch.x, patch.y, patch.pixels);
            // A page whose mipmaps are to be made anyway makes them once, for all its patches.
            if (onGpu.hasMipmaps && !onGpu.mipmapsAreStale &&
                !sendLowerLevels(_renderer.get(), onGpu.texture.get(), patch))
                onGpu.mipmapsAreStale = true;
        }
    }
    if (onGpu.mipmapsAreStale) {
        useMipmaps(_renderer.get(), onGpu.texture.get(), true);
        onGpu.mipmapsAreStale = false;
    }
    return onGpu;
}

/// A driver may keep a deleted texture for as long as its last draw refers to it. A transparent pixel drawn with
/// another one, before the frame clears its target, lets it go at once.
void Renderer::letGoOfDeletedTextures() {
    if (!_blank) {
        _blank = createTexture({1, 1}, SDL_TEXTUREACCESS_STATIC);
        constexpr std::uint32_t CLEAR = 0;
        SDL_UpdateTexture(_blank.get(), nullptr, &CLEAR, sizeof CLEAR);
    }
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderCopy(_renderer.get(), _blank.get(), nullptr, &corner);
    SDL_RenderFlush(_renderer.get());
}

void Renderer::preparePages(const Frame& frame) {
    ++_frames;
    // A sheet can be sent again from main memory, so its copy on the GPU goes once it has not been drawn for a while.
    std::erase_if(_pages, [this](const auto& entry) {
        const auto page = entry.first.lock();
        return !page || (page->pixels() && _frames - entry.second.lastDrawn > IDLE_SHEET_FRAMES);
    });
    // Mipmaps take a third more memory, so only the pages that need them get them. Patches would outdate them, unless
    // the page has them made anew. The pages that need them come first, so that no page is sent twice in a frame.
    for (const Frame::Batch& batch : frame.batches())
        if (batch.page && batch.isMinified && (!batch.page->hasBeenPatched() || batch.page->remakesMipmaps()))
            upToDate(batch.page, true);
    for (const Frame::Batch& batch : frame.batches())
        if (batch.page)
            upToDate(batch.page, false);
}

void Renderer::drawBatches(const Frame& frame) {
    const Color background = frame.background();
    SDL_SetRenderDrawColor(_renderer.get(), background >> 16 & 0xFF, background >> 8 & 0xFF, background & 0xFF, 255);
    SDL_RenderClear(_renderer.get());
    for (const Frame::Batch& batch : frame.batches()) {
        if (batch.indices.empty())
            continue;
        const Vertex& first = batch.vertices.front();
        SDL_RenderGeometryRaw(_renderer.get(), batch.page ? _pages.at(batch.page).texture.get() : nullptr, &first.x,
                              sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&first.rgba), sizeof(Vertex), &first.u,
                              sizeof(Vertex), static_cast<int>(batch.vertices.size()), batch.indices.data(),
                              static_cast<int>(batch.indices.size()), sizeof(int));
    }
}

Bitmap Renderer::takeTarget(Size size) {
    Bitmap pixels(size.width, size.height);
    const int status =
        SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.pixels.data(), size.width * 4);
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    if (status != 0)
        fail("Cannot read the picture back");
    return pixels;
}

} // namespace engine
