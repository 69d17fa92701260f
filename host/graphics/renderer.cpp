#include "host/graphics/renderer.h"

#include <SDL_opengl.h>
#include <fmt/format.h>

#include "host/core/log.h"

namespace Moonpebble
{
namespace
{

constexpr std::int64_t FRAMES_KEPT_UNDRAWN = 300;
/// Plain trilinear filtering is softer than it needs to be.
constexpr float MIPMAP_BIAS = -0.6f;

SDL_BlendMode PremultipliedMode(Blend blend)
{
    const SDL_BlendFactor kept = blend == Blend::Alpha ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_ONE;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, kept,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode StraightMode(Blend blend)
{
    return blend == Blend::Alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
}

SDL_Vertex ToSdl(const Vertex& vertex, int screenHeight, bool premultiply)
{
    const auto byte = [](float channel) { return static_cast<Uint8>(channel * 255 + 0.5f); };
    const Color& tint = vertex.Tint;
    const float alpha = Clamp01(tint.a);
    const float factor = premultiply ? alpha : 1;
    return {
        {vertex.Position.x, screenHeight - vertex.Position.y},
        {byte(Clamp01(tint.r) * factor), byte(Clamp01(tint.g) * factor), byte(Clamp01(tint.b) * factor), byte(alpha)},
        // SDL refuses a whole batch for one coordinate that rounding has pushed outside.
        {Clamp01(vertex.Uv.x), Clamp01(1 - vertex.Uv.y)}};
}

SDL_Rect ToSdl(const std::optional<Rect>& clip, glm::ivec2 screen)
{
    const Rect whole{{}, screen};
    const Rect area = whole.Intersection(clip.value_or(whole));
    if (area.IsEmpty())
        return {};
    const glm::ivec2 min = glm::round(area.Min);
    const glm::ivec2 max = glm::round(area.Max());
    return {min.x, screen.y - max.y, max.x - min.x, max.y - min.y};
}

template <class Function>
void FindGlFunction(Function*& function, const char* name)
{
    function = reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}

Renderer::Renderer(SDL_Window& window, bool waitsForScreen)
    : _renderer(SDL_CreateRenderer(&window, -1, waitsForScreen ? SDL_RENDERER_PRESENTVSYNC : 0))
{
    SDL_RendererInfo info{};
    if (!_renderer || SDL_GetRendererInfo(_renderer.get(), &info) != 0)
        throw std::runtime_error(fmt::format("Could not draw into the window: {}", SDL_GetError()));

    _premultiplies = SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedMode(Blend::Alpha)) == 0;
    if (std::string_view(info.name) == "opengl")
    {
        FindGlFunction(_mipmaps.Generate, "glGenerateMipmap");
        FindGlFunction(_mipmaps.SetParameter, "glTexParameterf");
    }
}

glm::ivec2 Renderer::Size() const
{
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return size;
}

void Renderer::Draw(const DrawList& list)
{
    ++_frame;
    const glm::ivec2 screen = Size();
    _vertices.clear();
    for (const Vertex& vertex : list.Vertices())
        _vertices.push_back(ToSdl(vertex, screen.y, _premultiplies));

    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(_renderer.get());
    for (const DrawList::Batch& batch : list.Batches())
        DrawBatch(list, batch, screen);
    ReleaseUnusedTextures();
}

Result<Bytes> Renderer::ReadPixels() const
{
    const glm::ivec2 size = Size();
    Bytes pixels(std::size_t{4} * size.x * size.y);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 4 * size.x) != 0)
        return Failure{fmt::format("Could not read the screen: {}", SDL_GetError())};
    return pixels;
}

void Renderer::Present()
{
    SDL_RenderPresent(_renderer.get());
}

std::size_t Renderer::UploadedBytes() const
{
    std::size_t total = 0;
    for (const auto& [texture, upload] : _uploads)
        total += upload.ByteCount;
    return total;
}

void Renderer::DrawBatch(const DrawList& list, const DrawList::Batch& batch, glm::ivec2 screen)
{
    const SDL_Rect clip = ToSdl(batch.Clip, screen);
    if (SDL_RectEmpty(&clip))
        return;
    SDL_Texture* handle = batch.Texture ? Uploaded(batch.Texture) : nullptr;
    if (batch.Texture && !handle)
        return;

    const SDL_BlendMode mode = _premultiplies ? PremultipliedMode(batch.Blending) : StraightMode(batch.Blending);
    if (handle)
        SDL_SetTextureBlendMode(handle, mode);
    else
        SDL_SetRenderDrawBlendMode(_renderer.get(), mode);
    SDL_RenderSetClipRect(_renderer.get(), &clip);
    SDL_RenderGeometry(_renderer.get(), handle, &_vertices[batch.FirstVertex], static_cast<int>(batch.VertexCount),
                       &list.Indices()[batch.FirstIndex], static_cast<int>(batch.IndexCount));
}

SDL_Texture* Renderer::Uploaded(const TexturePtr& texture)
{
    Upload& upload = _uploads[texture.get()];
    // A new texture may have been given the address of a dead one.
    if (upload.Source.expired())
        upload = {.Source = texture};

    if (std::exchange(upload.LastDrawn, _frame) != _frame)
    {
        if (texture->Format() == TextureFormat::Yuv420)
            UploadVideoFrame(*texture, upload);
        else if (upload.Version != texture->Revision())
            UploadPicture(*texture, upload);
    }
    return upload.Handle.get();
}

void Renderer::UploadPicture(const Texture& texture, Upload& upload)
{
    upload.Version = texture.Revision();
    auto pixels = texture.ToRgba();
    if (!pixels)
        return Log::Error(fmt::format("Could not draw the picture \"{}\": {}", texture.Name(), pixels.Error()));
    if (!CreateHandle(texture, upload, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC))
        return;

    // SDL premultiplies only this format, which has its alpha in the same byte as ours.
    static_assert(SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888);
    const int pitch = 4 * texture.Width();
    if (_premultiplies)
        SDL_PremultiplyAlpha(texture.Width(), texture.Height(), SDL_PIXELFORMAT_ARGB8888, pixels->data(), pitch,
                             SDL_PIXELFORMAT_ARGB8888, pixels->data(), pitch);
    SDL_UpdateTexture(upload.Handle.get(), nullptr, pixels->data(), pitch);

    // What is written to is an atlas, whose cells would run together in a mipmap.
    if (texture.Revision() == 0)
        GenerateMipmaps(*upload.Handle);
}

void Renderer::UploadVideoFrame(const Texture& texture, Upload& upload)
{
    const std::optional<YuvFrame> frame = texture.PullFrame();
    if (!frame || std::exchange(upload.Version, frame->Serial) == frame->Serial ||
        !CreateHandle(texture, upload, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING))
        return;
    SDL_UpdateYUVTexture(upload.Handle.get(), nullptr, frame->Planes[0], frame->Pitches[0], frame->Planes[1],
                         frame->Pitches[1], frame->Planes[2], frame->Pitches[2]);
}

bool Renderer::CreateHandle(const Texture& texture, Upload& upload, Uint32 format, int access)
{
    if (upload.Handle)
        return true;
    upload.Handle.reset(SDL_CreateTexture(_renderer.get(), format, access, texture.Width(), texture.Height()));
    if (!upload.Handle)
    {
        Log::Error(fmt::format("Could not upload the picture \"{}\": {}", texture.Name(), SDL_GetError()));
        return false;
    }
    SDL_SetTextureScaleMode(upload.Handle.get(), SDL_ScaleModeLinear);
    upload.ByteCount = std::size_t{4} * texture.Width() * texture.Height();
    return true;
}

void Renderer::GenerateMipmaps(SDL_Texture& handle) const
{
    if (!_mipmaps.Generate || !_mipmaps.SetParameter || SDL_GL_BindTexture(&handle, nullptr, nullptr) != 0)
        return;
    _mipmaps.Generate(GL_TEXTURE_2D);
    _mipmaps.SetParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    _mipmaps.SetParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MIPMAP_BIAS);
    SDL_GL_UnbindTexture(&handle);
}

void Renderer::ReleaseUnusedTextures()
{
    std::erase_if(_uploads, [&](const auto& entry) {
        return entry.second.Source.expired() || _frame - entry.second.LastDrawn > FRAMES_KEPT_UNDRAWN;
    });
}

}
