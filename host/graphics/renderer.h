#pragma once

#include <unordered_map>
#include <vector>

#include "host/graphics/draw_list.h"
#include "host/graphics/sdl.h"
#include "host/graphics/still_layer.h"
#include "host/graphics/video_copy.h"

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

    /// Pictures that are not on screen are kept uploaded up to this many bytes of them all, the least recently drawn
    /// going first.
    void SetBudget(std::size_t bytes) { _budget = bytes; }
    std::size_t UploadedBytes() const { return _uploadedBytes; }
    /// Whether the texture is uploaded, for tests.
    bool IsUploaded(const Texture& texture) const { return _uploads.contains(&texture); }
    /// Times that the video's pictures have been converted for frames that show them again, for tests.
    int Conversions(const Texture& video) const;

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
        /// A picture stays with its upload, so that one that comes back on screen is neither read nor sent again.
        TexturePtr Kept;
        std::size_t Bytes = 0;
        /// None when the picture could not be uploaded, or a video has shown no frame yet.
        SdlPtr<SDL_Texture> Handle;
        std::optional<std::int64_t> Version;
        bool HasMipmaps = false;
        /// The mipmap level that the picture is drawn from, bilinearly, which costs a software driver much less for
        /// each pixel than blending two levels; or `BETWEEN_LEVELS`. None before its mipmaps are first read.
        std::optional<int> Level;
        int LowestLevel = 0;
        /// The least and the most that this frame's draws shrink it, and the frame.
        std::pair<float, float> Shrinks;
        std::int64_t ShrunkIn = 0;
        std::int64_t LastDrawn = 0;
        /// The last frame in which its pixels changed, so that calls are known to draw them differently.
        std::int64_t ChangedIn = 0;
        /// Of a video: its picture of this frame, and its copy.
        std::optional<YuvFrame> Picture;
        VideoCopy Copy;
        /// Of a video: its planes hold an older picture than `Version`. They are sent only for a call that draws from
        /// them, as the frames that draw the video from its copy need them not.
        bool ArePlanesStale = false;
    };

    /// OpenGL's mipmaps, which SDL does not offer. They are made by the processor, so that the driver has no program
    /// to compile for them.
    struct MipmapCalls
    {
        void (*SetParameter)(unsigned target, unsigned name, float value) = nullptr;
        void (*SetIntParameter)(unsigned target, unsigned name, int value) = nullptr;
        void (*SetPixelStore)(unsigned name, int value) = nullptr;
        void (*Define)(unsigned target, int level, int internalFormat, int width, int height, int border,
                       unsigned format, unsigned type, const void* pixels) = nullptr;
        void (*Update)(unsigned target, int level, int left, int top, int width, int height, unsigned format,
                       unsigned type, const void* pixels) = nullptr;

        bool AreFound() const { return SetParameter && SetIntParameter && SetPixelStore && Define && Update; }
    };

    struct Frame
    {
        std::vector<SDL_Vertex> Vertices;
        std::vector<int> Indices;
        std::vector<Call> Calls;
    };

    void AddCall(const DrawList& list, std::size_t batch, glm::ivec2 screen);
    void UploadAhead(const DrawList& ahead);
    /// The upload of the texture that the frame's batch draws, found without hashing when the same batch drew it in
    /// the frame before, as most do.
    Upload& UploadedFor(const TexturePtr& texture, std::size_t batch);
    /// Brought up to date for this frame.
    Upload& Uploaded(const TexturePtr& texture, Upload& upload);
    void UploadPicture(const Texture& texture, Upload& upload);
    void UploadVideoFrame(const Texture& texture, Upload& upload);
    void SendPlanes(Upload& upload);
    bool BeginUpload(const Texture& texture, Upload& upload, Uint32 format, int access);
    /// Returns the lowest level that it uploaded.
    int UploadMipmaps(const Texture& texture, SDL_Texture& handle) const;
    void NoteShrinks(Upload& upload, std::pair<float, float> shrinks);
    /// Once all the frame's calls are made, for the pictures that they shrink.
    void SetLevels();
    void ReleaseUnusedTextures();

    SdlPtr<SDL_Renderer> _renderer;
    /// Filtering premultiplied pixels leaves no dark fringes. The software renderer cannot blend them.
    bool _premultiplies = false;
    MipmapCalls _mipmaps;
    std::unordered_map<const Texture*, Upload> _uploads;
    /// Of each batch of the frames prepared so far, the texture that it drew last and its upload. Forgotten whenever
    /// an upload is let go.
    std::vector<std::pair<const Texture*, Upload*>> _batchUploads;
    /// Those whose mipmaps this frame reads.
    std::vector<Upload*> _leveled;
    std::size_t _budget;
    std::size_t _uploadedBytes = 0;
    bool _hasUploaded = false;
    Frame _frame;
    Frame _drawnFrame;
    /// Those of the videos in the frame prepared last.
    std::vector<Upload*> _videos;
    StillLayer _still;
    /// For converting videos' pictures.
    SideBySide _sideBySide;
    VideoPace _pace;
    std::int64_t _frameCount = 0;
    /// The frame that was drawn last.
    std::int64_t _drawnIn = 0;
};

}
