/*
 * Measures what SDL, curl and FFmpeg cost when used directly: opening a window, showing a still
 * picture, playing an episode, fetching files and replaying the draw calls a renderer has
 * recorded. The window, idle and playback runs report their own figures, while the replay returns
 * its time and the fetcher returns the bodies. Drawing goes through one helper that presents and
 * then forces the work to finish, so that it falls inside the span being measured. A failed
 * requirement throws, which ends a run before its figure is reported.
 */
#include "bench/floors.h"

#include <chrono>
#include <thread>

#include <curl/curl.h>

#include "bench/probes.h"
#include "bench/readings.h"
#include "host/graphics/renderer.h"
#include "host/media/ffmpeg.h"

namespace Moonpebble::Bench
{
namespace
{

constexpr int FRAMES_PER_SECOND = 60;

void Require(bool holds, std::string_view what)
{
    if (!holds)
        throw std::runtime_error(fmt::format("Cannot {}", what));
}

struct PlainWindow
{
    explicit PlainWindow(glm::ivec2 size)
    {
        Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "start SDL");
        // A failure here shows up below: without a window no renderer can be made, so one check
        // covers both.
        Handle.reset(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL));
        Renderer.reset(SDL_CreateRenderer(Handle.get(), -1, SDL_RENDERER_PRESENTVSYNC));
        Require(Renderer != nullptr, "open a window");
    }

    // Declared before the renderer, because members are destroyed in reverse order and the
    // renderer must go before its window.
    SdlPtr<SDL_Window> Handle;
    SdlPtr<SDL_Renderer> Renderer;
};

void Present(SDL_Renderer& renderer)
{
    SDL_RenderPresent(&renderer);
    FinishDrawing(renderer);
}

AvPtr<AVFormatContext> OpenEpisode()
{
    AVFormatContext* format = nullptr;
    // The first match that opens is kept. A failed open leaves the pointer null, so the search
    // goes on to another file of that name.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SampleFolders::Content()))
        if (!format && entry.path().filename() == Episode::FILE_NAME)
            avformat_open_input(&format, entry.path().c_str(), nullptr, nullptr);
    Require(format != nullptr, "open the episode");
    return AvPtr<AVFormatContext>(format);
}

// Curl stops the transfer if the returned count differs from what it handed over. The unnamed
// parameter is the item size, which curl fixes at 1.
std::size_t Append(char* data, std::size_t, std::size_t size, void* body)
{
    static_cast<std::string*>(body)->append(data, size);
    return size;
}

}

// Reading a pixel back makes the driver complete the drawing it has queued. The value is dropped,
// and a single pixel keeps the copy small.
void FinishDrawing(SDL_Renderer& renderer)
{
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

double Replay(const Renderer& renderer)
{
    SDL_Renderer* const sdl = &renderer.Handle();
    const double start = Now();
    // The clip set by an earlier frame stays with the renderer and would cut off the start of this
    // one.
    SDL_RenderSetClipRect(sdl, nullptr);
    if (renderer.ClearsScreen())
        SDL_RenderClear(sdl);
    for (const Renderer::Call& call : renderer.Calls())
        Submit(*sdl, call);
    Present(*sdl);
    return Now() - start;
}

BareFetcher::BareFetcher(std::filesystem::path caFile)
    : _caFile(std::move(caFile)), _multi(curl_multi_init(), curl_multi_cleanup)
{
    // The multi handle outlives a Fetch, so up to five connections stay open for the next one. The
    // values are long because the function is variadic and reads that type.
    curl_multi_setopt(_multi.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, 5L);
    curl_multi_setopt(_multi.get(), CURLMOPT_MAXCONNECTS, 5L);
}

std::vector<std::string> BareFetcher::Fetch(const std::vector<std::string>& urls)
{
    // Sized in full beforehand, because the transfers keep pointers to its elements. The index
    // ties a body to its address, whatever order the transfers end in.
    std::vector<std::string> bodies(urls.size());
    std::vector<std::shared_ptr<CURL>> transfers;
    for (std::size_t i = 0; i < urls.size(); ++i)
    {
        CURL* const transfer = transfers.emplace_back(curl_easy_init(), curl_easy_cleanup).get();
        curl_easy_setopt(transfer, CURLOPT_URL, urls[i].c_str());
        curl_easy_setopt(transfer, CURLOPT_CAINFO, _caFile.c_str());
        curl_easy_setopt(transfer, CURLOPT_NOPROXY, "*");
        // Turns an HTTP status of 400 or more into a failed result, so an error page does not pass
        // for a body.
        curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Append);
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &bodies[i]);
        curl_multi_add_handle(_multi.get(), transfer);
    }

    constexpr int POLL_MILLISECONDS = 100;
    int count = 0;
    while (curl_multi_perform(_multi.get(), &count) == CURLM_OK && count > 0)
        curl_multi_poll(_multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
    while (const CURLMsg* done = curl_multi_info_read(_multi.get(), &count))
        Require(done->data.result == CURLE_OK, "fetch a file of the page");
    return bodies;
}

void BareWindow(const AppOptions& options)
{
    const PlainWindow window(options.Size);
    SDL_RenderClear(window.Renderer.get());
    Present(*window.Renderer);
    Report("first_frame_at", Now());
    Report("memory", ResidentMegabytes());
}

void BareIdle(const AppOptions& options)
{
    const PlainWindow window(options.Size);
    SDL_Renderer& renderer = *window.Renderer;
    const SdlPtr<SDL_Texture> picture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, options.Size.x, options.Size.y));
    // Starting from a size_t makes the whole product that wide, not an int.
    std::vector<Uint32> pixels(std::size_t{1} * options.Size.x * options.Size.y);
    // The multiplication scatters neighbouring indices into unlike colours, and the OR fills the
    // top byte, which is alpha on a little-endian machine.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000 | static_cast<Uint32>(i * 2654435761u >> 8);
    // The pitch is in bytes, four to a pixel: a width of 1280 gives 5120.
    SDL_UpdateTexture(picture.get(), nullptr, pixels.data(), 4 * options.Size.x);

    const auto frame = [&] {
        SDL_RenderClear(&renderer);
        SDL_RenderCopy(&renderer, picture.get(), nullptr, nullptr);
        Present(renderer);
    };
    const auto period = std::chrono::duration<double>(1.0 / FRAMES_PER_SECOND);
    auto due = std::chrono::steady_clock::now();
    // Deadlines build on the previous deadline and not on the current time, so one late frame does
    // not shift the rest. The second call carries on where the first stopped.
    const auto runFor = [&](double seconds) {
        for (const auto end = due + std::chrono::duration<double>(seconds); due < end;
             due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(period))
        {
            std::this_thread::sleep_until(due);
            frame();
        }
    };
    runFor(IDLE_SETTLING);
    const double start = Now(), usedBefore = ProcessorTime();
    runFor(IDLE_SPAN);
    // Processor time as a percentage of elapsed time: 0.5 used over 10 gives 5.
    Report("idle", 100 * (ProcessorTime() - usedBefore) / (Now() - start));
}

void BarePlayback(const AppOptions& options)
{
    const PlainWindow window(options.Size);
    const AvPtr<AVFormatContext> file = OpenEpisode();
    const AVCodec* kind = nullptr;
    const int index = av_find_best_stream(file.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0);
    Require(index >= 0, "find the episode's pictures");
    const AVStream& track = *file->streams[index];
    const AvPtr<AVCodecContext> codec(avcodec_alloc_context3(kind));
    avcodec_parameters_to_context(codec.get(), track.codecpar);
    Require(avcodec_open2(codec.get(), kind, nullptr) == 0, "start the decoder");

    SDL_Renderer& renderer = *window.Renderer;
    const SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING, codec->width, codec->height));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);

    const AvPtr<AVPacket> packet(av_packet_alloc());
    const AvPtr<AVFrame> frame(av_frame_alloc());
    const auto start = std::chrono::steady_clock::now();
    double position = 0, from = 0, usedBefore = 0;
    while (position < Episode::TO)
    {
        // The decoder may want several packets before it yields a picture, and the first call
        // fails because nothing has been sent yet. Running out of file counts as a failure, so the
        // episode must last until Episode::TO.
        while (avcodec_receive_frame(codec.get(), frame.get()) != 0)
        {
            Require(av_read_frame(file.get(), packet.get()) == 0, "read the episode");
            if (packet->stream_index == index)
                avcodec_send_packet(codec.get(), packet.get());
            av_packet_unref(packet.get());
        }
        // Timestamps count in the track's own unit: 1500 at a time base of 1/1000 is 1.5 seconds.
        position = static_cast<double>(frame->best_effort_timestamp) * av_q2d(track.time_base);
        std::this_thread::sleep_until(start + std::chrono::duration<double>(position));
        // The planes are uploaded without conversion, so the frames must be planar 4:2:0, as the
        // IYUV texture expects.
        SDL_UpdateYUVTexture(texture.get(), nullptr, frame->data[0], frame->linesize[0], frame->data[1],
                             frame->linesize[1], frame->data[2], frame->linesize[2]);
        SDL_RenderClear(&renderer);
        SDL_RenderCopy(&renderer, texture.get(), nullptr, nullptr);
        Present(renderer);
        // Overwritten by each frame up to Episode::FROM, so the last of them sets the baseline and
        // start-up cost stays out of the figure.
        if (position <= Episode::FROM)
            std::tie(from, usedBefore) = std::pair(position, ProcessorTime());
    }
    // Processor time per second of video: 3 used between positions 2 and 12 gives 0.3.
    Report("video", (ProcessorTime() - usedBefore) / (position - from));
}

}
