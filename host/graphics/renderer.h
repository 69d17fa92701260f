#pragma once

#include <unordered_map>
#include <vector>

#include "host/graphics/draw_list.h"
#include "host/graphics/sdl.h"
#include "host/graphics/still_layer.h"

namespace Moonpebble
{

/// Draws draw lists into a window and keeps the GPU's copies of their textures. Private to `Display`.
class Renderer
{
public:
    using Call = DrawCall;

    /// What a video that fills most of the screen asks of the frames, if one is drawn.
    struct VideoPace
    {
        bool IsLeading = false;
        /// Its picture changed since the frame drawn last.
        bool HasNewPicture = false;
    };

    /// Throws when the window cannot be drawn into.
    Renderer(SDL_Window& window, bool waitsForScreen);

    glm::ivec2 Size() const;
    /// Uploads what the list needs and turns it into calls. False when they would draw the same picture as the last
    /// that was drawn.
    bool Prepare(const DrawList& list);
    /// Draws what was prepared last.
    void Draw();
    /// Of what was prepared last.
    VideoPace Pace() const { return _pace; }
    /// What has been drawn and not yet presented, rows top first.
    Result<Bytes> ReadPixels() const;
    void Present();

    /// They are uploaded again when they are next drawn.
    void ReleaseTextures();

    // For the benchmark, which replays a frame, and for tests.
    SDL_Renderer& Handle() const { return *_renderer; }
    /// Those of the frame drawn last, as they were drawn: after a clear or not.
    std::span<const Call> Calls() const { return _still.Drawn(); }
    bool ClearsScreen() const { return _still.ClearsFirst(); }
    const StillLayer& Still() const { return _still; }

private:
    struct Upload
    {
        std::weak_ptr<const Texture> Source;
        /// None when the picture could not be uploaded, or a video has shown no frame yet.
        SdlPtr<SDL_Texture> Handle;
        std::optional<std::int64_t> Version;
        bool HasMipmaps = false;
        std::int64_t LastDrawn = 0;
        /// The last frame in which its pixels changed, so that calls are known to draw them differently.
        std::int64_t ChangedIn = 0;
    };

    /// OpenGL's mipmaps, which SDL does not offer.
    struct MipmapCalls
    {
        void (*Generate)(unsigned target) = nullptr;
        void (*SetParameter)(unsigned target, unsigned name, float value) = nullptr;
    };

    struct Frame
    {
        std::vector<SDL_Vertex> Vertices;
        std::vector<int> Indices;
        std::vector<Call> Calls;
    };

    void AddCall(const DrawList& list, const DrawList::Batch& batch, glm::ivec2 screen);
    Upload& Uploaded(const TexturePtr& texture);
    void UploadPicture(const Texture& texture, Upload& upload);
    void UploadVideoFrame(const Texture& texture, Upload& upload);
    bool BeginUpload(const Texture& texture, Upload& upload, Uint32 format, int access);
    void GenerateMipmaps(SDL_Texture& handle) const;
    void ReleaseUnusedTextures();

    SdlPtr<SDL_Renderer> _renderer;
    /// Filtering premultiplied pixels leaves no dark fringes. The software renderer cannot blend them.
    bool _premultiplies = false;
    MipmapCalls _mipmaps;
    std::unordered_map<const Texture*, Upload> _uploads;
    bool _hasUploaded = false;
    Frame _frame;
    Frame _drawnFrame;
    StillLayer _still;
    VideoPace _pace;
    std::int64_t _frameCount = 0;
    /// The frame that was drawn last.
    std::int64_t _drawnIn = 0;
};

}
