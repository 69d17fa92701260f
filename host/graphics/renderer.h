#pragma once

#include <unordered_map>
#include <vector>

#include "host/graphics/draw_list.h"
#include "host/graphics/sdl.h"

namespace Moonpebble
{

/// Draws draw lists into a window and keeps the GPU's copies of their textures. Private to `Display`.
class Renderer
{
public:
    /// Throws when the window cannot be drawn into.
    Renderer(SDL_Window& window, bool waitsForScreen);

    glm::ivec2 Size() const;
    void Draw(const DrawList& list);
    /// What has been drawn and not yet presented, rows top first.
    Result<Bytes> ReadPixels() const;
    void Present();

    /// They are uploaded again when they are next drawn.
    void ReleaseTextures() { _uploads.clear(); }
    std::size_t UploadedBytes() const;

private:
    struct Upload
    {
        std::weak_ptr<const Texture> Source;
        /// None when the picture could not be uploaded, or a video has shown no frame yet.
        SdlPtr<SDL_Texture> Handle;
        std::optional<std::int64_t> Version;
        std::size_t ByteCount = 0;
        std::int64_t LastDrawn = 0;
    };

    /// OpenGL's mipmaps, which SDL does not offer.
    struct MipmapCalls
    {
        void (*Generate)(unsigned target) = nullptr;
        void (*SetParameter)(unsigned target, unsigned name, float value) = nullptr;
    };

    void DrawBatch(const DrawList& list, const DrawList::Batch& batch, glm::ivec2 screen);
    SDL_Texture* Uploaded(const TexturePtr& texture);
    void UploadPicture(const Texture& texture, Upload& upload);
    void UploadVideoFrame(const Texture& texture, Upload& upload);
    bool CreateHandle(const Texture& texture, Upload& upload, Uint32 format, int access);
    void GenerateMipmaps(SDL_Texture& handle) const;
    void ReleaseUnusedTextures();

    SdlPtr<SDL_Renderer> _renderer;
    /// Filtering premultiplied pixels leaves no dark fringes. The software renderer cannot blend them.
    bool _premultiplies = false;
    MipmapCalls _mipmaps;
    std::unordered_map<const Texture*, Upload> _uploads;
    std::vector<SDL_Vertex> _vertices;
    std::int64_t _frame = 0;
};

}
