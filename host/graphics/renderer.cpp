#include "host/graphics/renderer.h"

#include <cstring>
#include <limits>

#include <SDL_opengl.h>
#include <fmt/format.h>

#include "host/core/log.h"
#include "host/graphics/mipmaps.h"

namespace Moonpebble
{
namespace
{

/// Videos, atlases and what the app draws itself are not kept once they are off screen for this long.
constexpr std::int64_t FRAMES_KEPT_UNDRAWN = 60;
/// Enough for the pictures of the page before, beside what is on screen.
constexpr std::size_t DEFAULT_BUDGET = 48 << 20;
/// What a frame uploads at most of the pictures that are to be shown soon, beside its own, so that it keeps its time.
constexpr std::size_t AHEAD_BYTES_A_FRAME = 4 << 20;
/// The share of the screen that a video fills at least when the frames follow its pictures.
constexpr float LEADING_VIDEO_SHARE = 0.5f;
/// Plain trilinear filtering is softer than it needs to be: the level read lies this far from the one that the
/// picture's size asks for.
constexpr float MIPMAP_BIAS = -0.6f;
/// Parts that a video's picture is converted in, side by side, at most.
constexpr int VIDEO_BANDS = 8;
/// Less shrunk than this, a picture is drawn from itself.
const float MIPMAPS_FROM = std::exp2(-MIPMAP_BIAS);
/// Trilinear filtering, which reads the two levels nearest each pixel's size.
constexpr int BETWEEN_LEVELS = -1;
/// The bound of a level of detail that the filter is free to choose, as a texture has it at first.
constexpr float LOD_UNBOUNDED = 1000;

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

SDL_Color ToSdl(const Color& tint, bool premultiply)
{
    const auto byte = [](float channel) { return static_cast<Uint8>(channel * 255 + 0.5f); };
    const float alpha = Clamp01(tint.a);
    const float factor = premultiply ? alpha : 1;
    return {byte(Clamp01(tint.r) * factor), byte(Clamp01(tint.g) * factor), byte(Clamp01(tint.b) * factor),
            byte(alpha)};
}

/// The vertices of a shape mostly share their tint, whose bytes are then worked out once.
void ToSdl(std::span<const Vertex> vertices, int screenHeight, bool premultiply, std::vector<SDL_Vertex>& converted)
{
    converted.resize(vertices.size());
    Color lastTint;
    SDL_Color lastColor = ToSdl(lastTint, premultiply);
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        const Vertex& vertex = vertices[i];
        if (std::memcmp(&vertex.Tint, &lastTint, sizeof lastTint) != 0)
            lastColor = ToSdl(lastTint = vertex.Tint, premultiply);
        // SDL refuses a whole batch for one coordinate that rounding has pushed outside.
        converted[i] = {{vertex.Position.x, screenHeight - vertex.Position.y},
                        lastColor,
                        {Clamp01(vertex.Uv.x), Clamp01(1 - vertex.Uv.y)}};
    }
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

void Premultiply(std::span<std::uint8_t> pixels)
{
    std::uint8_t* const end = pixels.data() + pixels.size();
    for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += 4)
        if (const unsigned alpha = pixel[3]; alpha != 0xFF)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>(pixel[channel] * alpha / 0xFF);
}

/// Counts of indices, solid runs first, at most four of them.
struct Runs
{
    /// More calls than this cost more than blending saves.
    static constexpr std::size_t MOST = 4;

    std::array<std::size_t, MOST> Counts{};
    std::size_t Size = 0;

    auto begin() const { return Counts.begin(); }
    auto end() const { return Counts.begin() + Size; }
};

/// The batch's triangles, cut into runs that replace what lies behind them, which then need not be read, and runs
/// that blend, in their order. A shape with soft edges has a solid middle.
Runs SolidAndBlendedRuns(const DrawList& list, const DrawList::Batch& batch)
{
    const auto vertices = list.Vertices().subspan(batch.FirstVertex, batch.VertexCount);
    const auto indices = list.Indices().subspan(batch.FirstIndex, batch.IndexCount);
    const Runs blended{{0, indices.size()}, 2};
    if (batch.Blending != Blend::Alpha || (batch.Texture && !batch.Texture->IsOpaque()))
        return blended;

    Runs runs{{0}, 1};
    for (std::size_t i = 0; i < indices.size(); i += 3)
    {
        const bool isSolid = std::all_of(indices.begin() + i, indices.begin() + i + 3,
                                         [&](int index) { return vertices[index].Tint.a >= 1; });
        if (isSolid == (runs.Size % 2 == 0))
        {
            if (runs.Size == Runs::MOST)
                return blended;
            runs.Counts[runs.Size++] = 0;
        }
        runs.Counts[runs.Size - 1] += 3;
    }
    return runs;
}

/// Whether the batch's bounds within the screen take up that share of it.
bool Fills(const DrawList& list, const DrawList::Batch& batch, glm::ivec2 screen, float share)
{
    const auto vertices = list.Vertices().subspan(batch.FirstVertex, batch.VertexCount);
    Vec2 min = vertices.front().Position, max = min;
    for (const Vertex& vertex : vertices)
    {
        min = glm::min(min, vertex.Position);
        max = glm::max(max, vertex.Position);
    }
    const Rect whole{{}, screen};
    const Rect seen = Rect::Between(min, max).Intersection(batch.Clip.value_or(whole)).Intersection(whole);
    return !seen.IsEmpty() && seen.Width() * seen.Height() >= share * whole.Width() * whole.Height();
}

/// How much the batch's triangles shrink its picture, in texels per pixel, each by the edge that shrinks it most: the
/// least and the most of them. None for a picture without mipmaps.
std::pair<float, float> Shrinks(const DrawList& list, const DrawList::Batch& batch)
{
    // The cells of an atlas would run together.
    if (const auto format = batch.Texture->Format(); format == TextureFormat::Atlas || format == TextureFormat::Yuv420)
        return {};
    const auto vertices = list.Vertices().subspan(batch.FirstVertex, batch.VertexCount);
    const auto indices = list.Indices().subspan(batch.FirstIndex, batch.IndexCount);
    const auto shrink = [&](int from, int to) {
        // A texel's slack, so that a picture drawn at its own size to the pixel counts as not shrunk.
        const float texels = glm::length((vertices[to].Uv - vertices[from].Uv) * batch.Texture->Size()) - 1;
        const float pixels = glm::length(vertices[to].Position - vertices[from].Position);
        return pixels > 0 ? texels / pixels : 0;
    };
    std::pair<float, float> range{std::numeric_limits<float>::max(), 0};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const float most = std::max({shrink(a, b), shrink(b, c), shrink(c, a)});
        range = {std::min(range.first, most), std::max(range.second, most)};
    }
    return range.second > 0 ? range : std::pair<float, float>{};
}

/// Pictures are kept uploaded within the budget. Whatever changes or streams is uploaded again anyway.
bool IsKept(const Texture& texture)
{
    switch (texture.Format())
    {
    case TextureFormat::Lz4Rgba32:
    case TextureFormat::Lz4Rgba32Mipmapped:
    case TextureFormat::Encoded: return true;
    default: return false;
    }
}

template <class Function>
void FindGlFunction(Function*& function, const char* name)
{
    function = reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}

Renderer::Renderer(SDL_Window& window, bool waitsForScreen)
    : _renderer(SDL_CreateRenderer(&window, -1, waitsForScreen ? SDL_RENDERER_PRESENTVSYNC : 0)),
      _budget(DEFAULT_BUDGET), _sideBySide(VIDEO_BANDS)
{
    SDL_RendererInfo info{};
    if (!_renderer || SDL_GetRendererInfo(_renderer.get(), &info) != 0)
        throw std::runtime_error(fmt::format("Could not draw into the window: {}", SDL_GetError()));

    _premultiplies = SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedMode(Blend::Alpha)) == 0;
    if (std::string_view(info.name) == "opengl")
    {
        FindGlFunction(_mipmaps.SetParameter, "glTexParameterf");
        FindGlFunction(_mipmaps.SetIntParameter, "glTexParameteri");
        FindGlFunction(_mipmaps.SetPixelStore, "glPixelStorei");
        FindGlFunction(_mipmaps.Define, "glTexImage2D");
        FindGlFunction(_mipmaps.Update, "glTexSubImage2D");
    }
}

glm::ivec2 Renderer::Size() const
{
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return size;
}

bool Renderer::Prepare(const DrawList& list)
{
    ++_frameCount;
    const glm::ivec2 screen = Size();
    ToSdl(list.Vertices(), screen.y, _premultiplies, _frame.Vertices);
    _frame.Indices.assign(list.Indices().begin(), list.Indices().end());
    _frame.Calls.clear();
    _pace = {};
    _videos.clear();
    for (std::size_t i = 0; i < list.Batches().size(); ++i)
        AddCall(list, i, screen);
    SetLevels();
    if (const DrawList* ahead = list.FindAhead())
        UploadAhead(*ahead);
    ReleaseUnusedTextures();
    _still.Follow(_frame.Calls);
    return _hasUploaded || !std::ranges::equal(_frame.Calls, _drawnFrame.Calls, AreAlike);
}

void Renderer::Draw()
{
    for (Upload* video : _videos)
    {
        video->Copy.Refresh(_sideBySide);
        video->Copy.NoteDrawn(*video->Version);
    }
    _still.Draw(*_renderer, _frame.Calls, Size());
    // The calls keep pointing into the vectors, whose buffers the swap hands over.
    std::swap(_frame, _drawnFrame);
    _drawnIn = _frameCount;
    _hasUploaded = false;
}

Result<Bytes> Renderer::ReadPixels() const
{
    const glm::ivec2 size = Size();
    Bytes pixels(std::size_t{4} * size.x * size.y);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 4 * size.x) != 0)
        return Failure{fmt::format("Could not read the screen: {}", SDL_GetError())};
    return pixels;
}

int Renderer::Conversions(const Texture& video) const
{
    const auto upload = _uploads.find(&video);
    return upload != _uploads.end() ? upload->second.Copy.Conversions() : 0;
}

void Renderer::Present()
{
    SDL_RenderPresent(_renderer.get());
}

void Renderer::ReleaseTextures()
{
    _frame.Calls.clear();
    _drawnFrame.Calls.clear();
    _videos.clear();
    _still.Release();
    _uploads.clear();
    _batchUploads.clear();
    _uploadedBytes = 0;
}

void Renderer::AddCall(const DrawList& list, std::size_t index, glm::ivec2 screen)
{
    const DrawList::Batch& batch = list.Batches()[index];
    const SDL_Rect clip = ToSdl(batch.Clip, screen);
    if (SDL_RectEmpty(&clip))
        return;
    const auto vertices = std::span(_frame.Vertices).subspan(batch.FirstVertex, batch.VertexCount);
    SDL_Texture* handle = nullptr;
    bool isFresh = false;
    if (batch.Texture)
    {
        Upload& upload = UploadedFor(batch.Texture, index);
        if (!(handle = upload.Handle.get()))
            return;
        const std::pair<float, float> shrinks = Shrinks(list, batch);
        if (!upload.HasMipmaps && (upload.HasMipmaps = shrinks.second > MIPMAPS_FROM))
        {
            upload.LowestLevel = UploadMipmaps(*batch.Texture, *handle);
            // The levels below add a third.
            _uploadedBytes += upload.Bytes / 3;
            upload.Bytes += upload.Bytes / 3;
            upload.ChangedIn = _frameCount;
        }
        if (upload.HasMipmaps)
            NoteShrinks(upload, shrinks);
        isFresh = upload.ChangedIn > _drawnIn;
        if (batch.Texture->Format() == TextureFormat::Yuv420)
        {
            if (Fills(list, batch, screen, LEADING_VIDEO_SHARE))
                _pace = {true, _pace.HasNewPicture || isFresh};
            // Its first batch only; another would move the copy back and forth.
            if (std::ranges::find(_videos, &upload) == _videos.end())
            {
                _videos.push_back(&upload);
                if (upload.Picture && upload.Copy.Follow(*_renderer, vertices, *upload.Picture,
                                                         {batch.Texture->Width(), batch.Texture->Height()}, screen))
                {
                    handle = upload.Copy.Texture();
                    // Converted again, it may differ from what the same calls drew before.
                    if (upload.Copy.IsStale())
                        isFresh = _hasUploaded = true;
                }
            }
            if (handle == upload.Handle.get())
                SendPlanes(upload);
        }
    }

    const SDL_BlendMode blended = _premultiplies ? PremultipliedMode(batch.Blending) : StraightMode(batch.Blending);
    std::size_t first = batch.FirstIndex;
    for (bool isSolid = true; const std::size_t count : SolidAndBlendedRuns(list, batch))
    {
        if (count > 0)
            _frame.Calls.push_back({handle, isSolid ? SDL_BLENDMODE_NONE : blended, clip, vertices,
                                    std::span(_frame.Indices).subspan(first, count), isFresh});
        first += count;
        isSolid = !isSolid;
    }
}

void Renderer::UploadAhead(const DrawList& ahead)
{
    // Nothing on screen changes for them, and nothing that is held makes room for them. Their mipmaps wait for the
    // frame that draws them: until a page is shown its layout may not be the one it is drawn with.
    const bool hasUploaded = _hasUploaded;
    std::size_t sent = 0;
    for (const DrawList::Batch& batch : ahead.Batches())
    {
        if (sent >= AHEAD_BYTES_A_FRAME || _uploadedBytes >= _budget)
            break;
        if (!batch.Texture || !IsKept(*batch.Texture))
            continue;
        const std::size_t before = _uploadedBytes;
        Uploaded(batch.Texture, _uploads[batch.Texture.get()]);
        sent += _uploadedBytes - std::min(before, _uploadedBytes);
    }
    _hasUploaded = hasUploaded;
}

Renderer::Upload& Renderer::UploadedFor(const TexturePtr& texture, std::size_t batch)
{
    if (batch >= _batchUploads.size())
        _batchUploads.resize(batch + 1);
    auto& [known, upload] = _batchUploads[batch];
    if (known != texture.get())
        upload = &_uploads[(known = texture.get())];
    return Uploaded(texture, *upload);
}

Renderer::Upload& Renderer::Uploaded(const TexturePtr& texture, Upload& upload)
{
    // A new texture may have been given the address of a dead one.
    if (upload.Source.expired())
    {
        _uploadedBytes -= upload.Bytes;
        upload = {.Source = texture, .Kept = IsKept(*texture) ? texture : nullptr};
    }

    if (std::exchange(upload.LastDrawn, _frameCount) != _frameCount)
    {
        if (texture->Format() == TextureFormat::Yuv420)
            UploadVideoFrame(*texture, upload);
        else if (upload.Version != texture->Revision())
            UploadPicture(*texture, upload);
    }
    return upload;
}

void Renderer::UploadPicture(const Texture& texture, Upload& upload)
{
    const auto uploaded = static_cast<int>(std::exchange(upload.Version, texture.Revision()).value_or(0));
    if (!BeginUpload(texture, upload, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC))
        return;

    const auto send = [&](const PixelBand& band) {
        if (_premultiplies && !texture.IsOpaque())
            Premultiply(band.Pixels);
        const SDL_Rect rows{0, band.Top, texture.Width(), band.Rows};
        SDL_UpdateTexture(upload.Handle.get(), &rows, band.Pixels.data(), 4 * texture.Width());
    };
    if (const Result<> read = texture.ReadBands(send, uploaded); !read)
    {
        upload.Handle.reset();
        Log::Error(fmt::format("Could not draw the picture \"{}\": {}", texture.Name(), read.Error()));
    }
}

void Renderer::UploadVideoFrame(const Texture& texture, Upload& upload)
{
    const std::optional<YuvFrame> frame = upload.Picture = texture.PullFrame();
    if (!frame || std::exchange(upload.Version, frame->Serial) == frame->Serial ||
        !BeginUpload(texture, upload, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING))
        return;
    upload.ArePlanesStale = true;
}

void Renderer::SendPlanes(Upload& upload)
{
    // A feed gives its last picture again until the next is due, so one that was held back is there to be sent.
    const std::optional<YuvFrame>& frame = upload.Picture;
    if (!upload.ArePlanesStale || !frame || frame->Serial != upload.Version)
        return;
    SDL_UpdateYUVTexture(upload.Handle.get(), nullptr, frame->Planes[0], frame->Pitches[0], frame->Planes[1],
                         frame->Pitches[1], frame->Planes[2], frame->Pitches[2]);
    upload.ArePlanesStale = false;
}

bool Renderer::BeginUpload(const Texture& texture, Upload& upload, Uint32 format, int access)
{
    _hasUploaded = true;
    upload.ChangedIn = _frameCount;
    if (upload.Handle)
        return true;
    upload.Handle.reset(SDL_CreateTexture(_renderer.get(), format, access, texture.Width(), texture.Height()));
    if (!upload.Handle)
    {
        Log::Error(fmt::format("Could not upload the picture \"{}\": {}", texture.Name(), SDL_GetError()));
        return false;
    }
    upload.Bytes = PixelSize{texture.Width(), texture.Height()}.RgbaBytes();
    _uploadedBytes += upload.Bytes;
    SDL_SetTextureScaleMode(upload.Handle.get(), SDL_ScaleModeLinear);
    return true;
}

int Renderer::UploadMipmaps(const Texture& texture, SDL_Texture& handle) const
{
    if (!_mipmaps.AreFound() || SDL_GL_BindTexture(&handle, nullptr, nullptr) != 0)
        return 0;
    // A picture that was not decoded here, such as one drawn by the app, has its mipmaps made now.
    std::vector<Bytes> made;
    if (texture.LevelCount() == 1)
        if (auto levels = Mipmaps::Make({texture.Width(), texture.Height()},
                                        [&](const BandSink& sink) { return texture.ReadBands(sink); }))
            made = *std::move(levels);

    const std::vector<PixelSize> sizes = Mipmaps::Sizes({texture.Width(), texture.Height()});
    const bool premultiplies = _premultiplies && !texture.IsOpaque();
    // SDL leaves the row length of its last upload behind.
    _mipmaps.SetPixelStore(GL_UNPACK_ROW_LENGTH, 0);
    _mipmaps.SetPixelStore(GL_UNPACK_ALIGNMENT, 4);
    int levels = 0;
    for (const PixelSize size : sizes)
    {
        const int level = levels + 1;
        _mipmaps.Define(GL_TEXTURE_2D, level, GL_RGBA8, size.Width, size.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        const auto send = [&](const PixelBand& band) {
            if (premultiplies)
                Premultiply(band.Pixels);
            _mipmaps.Update(GL_TEXTURE_2D, level, 0, band.Top, size.Width, band.Rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            band.Pixels.data());
        };
        const Result<> read =
            made.empty() ? texture.ReadLevel(level, send) : (PassRows(size, made[levels], send), Result<>());
        if (!read)
        {
            Log::Error(fmt::format("Could not shrink the picture \"{}\": {}", texture.Name(), read.Error()));
            break;
        }
        ++levels;
    }
    _mipmaps.SetIntParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
    _mipmaps.SetParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MIPMAP_BIAS);
    SDL_GL_UnbindTexture(&handle);
    return levels;
}

void Renderer::NoteShrinks(Upload& upload, std::pair<float, float> shrinks)
{
    if (std::exchange(upload.ShrunkIn, _frameCount) != _frameCount)
    {
        upload.Shrinks = shrinks;
        _leveled.push_back(&upload);
    }
    else
        upload.Shrinks = {std::min(upload.Shrinks.first, shrinks.first),
                          std::max(upload.Shrinks.second, shrinks.second)};
}

void Renderer::SetLevels()
{
    for (Upload* upload : _leveled)
    {
        const std::optional<int> current = upload->Level == BETWEEN_LEVELS ? std::nullopt : upload->Level;
        const int level =
            Mipmaps::LevelFor(upload->Shrinks.first, upload->Shrinks.second, MIPMAP_BIAS, current, upload->LowestLevel)
                .value_or(BETWEEN_LEVELS);
        if (level == upload->Level || !_mipmaps.AreFound() ||
            SDL_GL_BindTexture(upload->Handle.get(), nullptr, nullptr) != 0)
            continue;
        // One level is read by holding the level of detail to it; the texture itself, and so the memory behind it,
        // stays as it was uploaded.
        const bool isBetween = level == BETWEEN_LEVELS;
        _mipmaps.SetParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                              isBetween ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
        _mipmaps.SetParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD,
                              isBetween ? -LOD_UNBOUNDED : static_cast<float>(level));
        _mipmaps.SetParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, isBetween ? LOD_UNBOUNDED : static_cast<float>(level));
        SDL_GL_UnbindTexture(upload->Handle.get());
        upload->Level = level;
        upload->ChangedIn = _frameCount;
        for (Call& call : _frame.Calls)
            call.IsFresh = call.IsFresh || call.Texture == upload->Handle.get();
    }
    _leveled.clear();
}

void Renderer::ReleaseUnusedTextures()
{
    const auto release = [&](auto entry) {
        _uploadedBytes -= entry->second.Bytes;
        _batchUploads.clear();
        return _uploads.erase(entry);
    };
    for (auto entry = _uploads.begin(); entry != _uploads.end();)
    {
        const Upload& upload = entry->second;
        // A picture that could not be uploaded is tried again after a while, as before.
        const bool isKept = upload.Kept && upload.Handle;
        const bool isDone =
            !isKept && (upload.Source.expired() || _frameCount - upload.LastDrawn > FRAMES_KEPT_UNDRAWN);
        entry = isDone ? release(entry) : std::next(entry);
    }
    if (_uploadedBytes <= _budget)
        return;

    // Over the budget, what has been off screen longest goes first; nothing on screen goes.
    std::vector<std::pair<std::int64_t, const Texture*>> offScreen;
    for (const auto& [texture, upload] : _uploads)
        if (upload.LastDrawn != _frameCount)
            offScreen.emplace_back(upload.LastDrawn, texture);
    std::ranges::sort(offScreen);
    for (const auto& [lastDrawn, texture] : offScreen)
    {
        if (_uploadedBytes <= _budget)
            break;
        release(_uploads.find(texture));
    }
}

}
