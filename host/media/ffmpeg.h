/*
 * Gives FFmpeg's C objects a single owner that frees each with the function made for its type.
 */
#pragma once

#include <memory>

/* FFmpeg's headers do not declare C linkage themselves. */
extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Moonpebble
{

struct AvDeleter
{
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }

    void operator()(AVIOContext* io) const
    {
        /* Freeing the context leaves its buffer behind. FFmpeg may have replaced the first one, so
           the context's present buffer is freed. */
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

template <class T>
using AvPtr = std::unique_ptr<T, AvDeleter>;

}
