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

/// SDL has no mipmaps of its own, but lends its textures to OpenGL.
void addMipmaps(SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    if (std::string_view(info.name) != "opengl" || !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") ||
        SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    const auto setParameter = glFunction<decltype(&glTexParameterf)>("glTexParameterf");
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, MIPMAP_LEVELS);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MIPMAP_BIAS);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glFunction<PFNGLGENERATEMIPMAPPROC>("glGenerateMipmap")(GL_TEXTURE_2D);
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
    : _renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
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
    SDL_Texture* source = upToDate(page).texture.get();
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

Renderer::GpuPage& Renderer::upToDate(const std::shared_ptr<TexturePage>& page) {
    if (const auto known = _pages.find(page); known != _pages.end()) {
        for (const TexturePage::Patch& patch : page->takePatches())
            send(known->second.texture.get(), patch.x, patch.y, patch.pixels);
        return known->second;
    }
    GpuTexture texture = createTexture(page->sizeOnGpu(), SDL_TEXTUREACCESS_STATIC);
    for (int top = 0; top < page->size().height;) {
        const Bitmap rows = page->takeRows(*this, top);
        send(texture.get(), 0, top, rows);
        top += rows.height;
        if (top == page->size().height)
            send(texture.get(), 0, top, footerFor(rows));
    }
    return _pages[page] = {std::move(texture)};
}

void Renderer::preparePages(const Frame& frame) {
    std::erase_if(_pages, [](const auto& entry) { return entry.first.expired(); });
    for (const Frame::Batch& batch : frame.batches()) {
        if (!batch.page)
            continue;
        // Mipmaps take a third more memory, so only the pages that need them get them; patches would outdate them.
        GpuPage& onGpu = upToDate(batch.page);
        if (batch.isMinified && !onGpu.hasMipmaps && !batch.page->hasBeenPatched()) {
            addMipmaps(_renderer.get(), onGpu.texture.get());
            onGpu.hasMipmaps = true;
        }
    }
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
    const int status = SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.pixels.data(), size.width * 4);
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    if (status != 0)
        fail("Cannot read the picture back");
    return pixels;
}

} // namespace engine
