#include "engine/media/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cmath>

namespace engine {

namespace {

// The demuxer that reads MP4 files names itself after the whole family.
constexpr const char* kFormatWhitelist = "mov,mp4,m4a,3gp,3g2,mj2";
constexpr const char* kCodecWhitelist = "h264,hevc,mpeg4,aac";

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecCloser {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameCloser {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketCloser {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerCloser {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

}  // namespace

struct VideoDecoder::State {
    std::unique_ptr<AVFormatContext, FormatCloser> format;
    std::unique_ptr<AVCodecContext, CodecCloser> codec;
    std::unique_ptr<AVFrame, FrameCloser> frame{av_frame_alloc()};
    std::unique_ptr<AVPacket, PacketCloser> packet{av_packet_alloc()};
    std::unique_ptr<SwsContext, ScalerCloser> scaler;
    int stream = -1;
    bool draining = false;
    double skipUntil = -1;  // after a seek, pictures before this time are dropped

    double TimeOf(const AVFrame& decoded) const {
        const std::int64_t pts = decoded.best_effort_timestamp;
        return pts == AV_NOPTS_VALUE ? 0 : pts * av_q2d(format->streams[stream]->time_base);
    }
};

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& url, const Options& options,
                                                 std::string& error) {
    auto state = std::make_unique<State>();
    AVFormatContext* format = avformat_alloc_context();
    if (!format || !state->frame || !state->packet) {
        error = "out of memory";
        avformat_free_context(format);
        return nullptr;
    }
    AVDictionary* settings = nullptr;
    av_dict_set(&settings, "protocol_whitelist", options.protocols.c_str(), 0);
    av_dict_set(&settings, "format_whitelist", kFormatWhitelist, 0);
    av_dict_set(&settings, "codec_whitelist", kCodecWhitelist, 0);
    av_dict_set_int(&settings, "rw_timeout", std::chrono::microseconds(options.readTimeout).count(), 0);
    av_dict_set(&settings, "tls_verify", options.verifyTls ? "1" : "0", 0);
    const int opened = avformat_open_input(&format, url.c_str(), nullptr, &settings);
    av_dict_free(&settings);
    if (opened < 0) {
        error = "cannot open: " + ErrorText(opened);
        return nullptr;
    }
    state->format.reset(format);
    if (const int found = avformat_find_stream_info(format, nullptr); found < 0) {
        error = "no stream information: " + ErrorText(found);
        return nullptr;
    }
    const AVCodec* decoder = nullptr;
    state->stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (state->stream < 0 || !decoder) {
        error = "no video stream";
        return nullptr;
    }
    state->codec.reset(avcodec_alloc_context3(decoder));
    AVDictionary* codecSettings = nullptr;
    av_dict_set(&codecSettings, "codec_whitelist", kCodecWhitelist, 0);
    // One core per movie: the game's main thread keeps the others.
    av_dict_set(&codecSettings, "threads", "1", 0);
    int ready = state->codec ? avcodec_parameters_to_context(state->codec.get(),
                                                             format->streams[state->stream]->codecpar)
                             : AVERROR(ENOMEM);
    if (ready >= 0)
        ready = avcodec_open2(state->codec.get(), decoder, &codecSettings);
    av_dict_free(&codecSettings);
    if (ready < 0) {
        error = "cannot decode: " + ErrorText(ready);
        return nullptr;
    }
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(state)));
}

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : mState(std::move(state)) {}

VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::GetLength() const {
    const AVFormatContext& format = *mState->format;
    const AVStream& stream = *format.streams[mState->stream];
    if (stream.duration > 0)
        return stream.duration * av_q2d(stream.time_base);
    return format.duration > 0 ? static_cast<double>(format.duration) / AV_TIME_BASE : 0;
}

int VideoDecoder::GetWidth() const {
    return mState->codec->width;
}

int VideoDecoder::GetHeight() const {
    return mState->codec->height;
}

bool VideoDecoder::DecodeNext() {
    State& state = *mState;
    while (true) {
        const int received = avcodec_receive_frame(state.codec.get(), state.frame.get());
        if (received == 0)
            return true;
        if (received != AVERROR(EAGAIN) || state.draining)
            return false;
        const int read = av_read_frame(state.format.get(), state.packet.get());
        if (read < 0) {
            state.draining = true;
            avcodec_send_packet(state.codec.get(), nullptr);
            continue;
        }
        if (state.packet->stream_index == state.stream)
            avcodec_send_packet(state.codec.get(), state.packet.get());
        av_packet_unref(state.packet.get());
    }
}

bool VideoDecoder::ReadFrame(VideoFrame& frame) {
    State& state = *mState;
    do {
        if (!DecodeNext())
            return false;
    } while (state.TimeOf(*state.frame) < state.skipUntil);
    state.skipUntil = -1;
    const AVFrame& decoded = *state.frame;
    state.scaler.reset(sws_getCachedContext(
        state.scaler.release(), decoded.width, decoded.height, static_cast<AVPixelFormat>(decoded.format),
        decoded.width, decoded.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!state.scaler)
        return false;
    frame.time = state.TimeOf(decoded);
    frame.width = decoded.width;
    frame.height = decoded.height;
    frame.rgba.resize(static_cast<std::size_t>(decoded.width) * decoded.height * 4);
    std::uint8_t* planes[4] = {frame.rgba.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {decoded.width * 4, 0, 0, 0};
    sws_scale(state.scaler.get(), decoded.data, decoded.linesize, 0, decoded.height, planes, strides);
    return true;
}

std::optional<VideoFrame> VideoDecoder::ReadFrame() {
    VideoFrame frame;
    if (!ReadFrame(frame))
        return std::nullopt;
    return frame;
}

bool VideoDecoder::Seek(double seconds) {
    State& state = *mState;
    const AVStream& stream = *state.format->streams[state.stream];
    const auto target = static_cast<std::int64_t>(std::llround(seconds / av_q2d(stream.time_base)));
    if (av_seek_frame(state.format.get(), state.stream, target, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    avcodec_flush_buffers(state.codec.get());
    state.draining = false;
    // A small tolerance keeps the picture shown exactly at the target.
    state.skipUntil = seconds - 1e-3;
    return true;
}

}  // namespace engine
