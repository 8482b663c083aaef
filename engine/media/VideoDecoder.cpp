/*
 * Opens a movie with FFmpeg and turns its video into RGBA pictures and its sound into 16-bit
 * stereo samples. Open builds a State with the demuxer, the video codec and, where possible, a
 * sound codec. ReadFrame runs DecodeNext, which pulls packets until the video codec yields a
 * picture and hands sound packets met on the way to DecodeSound, so sound advances only while
 * pictures are read. Seek moves the demuxer and sets the times before which decoded pictures and
 * sound are dropped.
 */
#include "engine/media/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/media/AudioStream.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// FFmpeg's free function takes the address of the pointer and nulls it; here that only clears the
// deleter's own copy.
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
struct ResamplerCloser {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

// A decoder for one stream of the movie, limited to the codecs a movie needs.
std::unique_ptr<AVCodecContext, CodecCloser> OpenCodec(const AVStream& stream, const AVCodec* decoder,
                                                       int& result) {
    std::unique_ptr<AVCodecContext, CodecCloser> codec(avcodec_alloc_context3(decoder));
    AVDictionary* codecSettings = nullptr;
    av_dict_set(&codecSettings, "codec_whitelist", kCodecWhitelist, 0);
    // One core per movie: the game's main thread keeps the others.
    av_dict_set(&codecSettings, "threads", "1", 0);
    result = codec ? avcodec_parameters_to_context(codec.get(), stream.codecpar) : AVERROR(ENOMEM);
    if (result >= 0)
        result = avcodec_open2(codec.get(), decoder, &codecSettings);
    av_dict_free(&codecSettings);
    if (result < 0)
        codec.reset();
    return codec;
}

}  // namespace

// Members are destroyed in reverse order, so the codecs go before the demuxer. The frames and the
// packet are allocated along with the State and may be null, which Open checks once for all later
// code.
struct VideoDecoder::State {
    std::unique_ptr<AVFormatContext, FormatCloser> format;
    std::unique_ptr<AVCodecContext, CodecCloser> codec;
    std::unique_ptr<AVFrame, FrameCloser> frame{av_frame_alloc()};
    std::unique_ptr<AVPacket, PacketCloser> packet{av_packet_alloc()};
    std::unique_ptr<SwsContext, ScalerCloser> scaler;
    int stream = -1;
    // The sound, when the movie has some and someone listens.
    int audioStream = -1;
    std::unique_ptr<AVCodecContext, CodecCloser> audioCodec;
    std::unique_ptr<SwrContext, ResamplerCloser> resampler;
    std::shared_ptr<AudioStream> audioSink;
    std::unique_ptr<AVFrame, FrameCloser> audioFrame{av_frame_alloc()};
    std::vector<std::int16_t> samples;
    double audioSkipUntil = -1;
    // Set once the demuxer has no more packets: the codec then only gives out the pictures it
    // still holds.
    bool draining = false;
    double skipUntil = -1;  // after a seek, pictures before this time are dropped

    // Timestamps count in units of the stream's time base: 180000 at 1/90000 is 2 seconds. A
    // picture without a timestamp counts as time 0.
    double TimeOf(const AVFrame& decoded) const {
        const std::int64_t pts = decoded.best_effort_timestamp;
        return pts == AV_NOPTS_VALUE ? 0 : pts * av_q2d(format->streams[stream]->time_base);
    }
};

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& url, const Options& options,
                                                 std::string& error) {
    auto state = std::make_unique<State>();
    AVFormatContext* format = avformat_alloc_context();
    if (!format || !state->frame || !state->audioFrame || !state->packet) {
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
    // On failure avformat_open_input has already freed the context, so State takes ownership only
    // after success; an earlier owner would free it twice.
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
    int ready = 0;
    state->codec = OpenCodec(*format->streams[state->stream], decoder, ready);
    if (!state->codec) {
        error = "cannot decode: " + ErrorText(ready);
        return nullptr;
    }
    // A movie whose sound cannot be decoded still plays, silently.
    const AVCodec* soundDecoder = nullptr;
    const int sound = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, state->stream, &soundDecoder, 0);
    if (sound >= 0 && soundDecoder) {
        state->audioCodec = OpenCodec(*format->streams[sound], soundDecoder, ready);
        if (state->audioCodec)
            state->audioStream = sound;
    }
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(state)));
}

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : mState(std::move(state)) {}

VideoDecoder::~VideoDecoder() = default;

void VideoDecoder::SetAudioSink(std::shared_ptr<AudioStream> sink) {
    mState->audioSink = std::move(sink);
}

bool VideoDecoder::HasAudio() const {
    return mState->audioStream >= 0;
}

// The video stream's own duration is preferred, in its time base: 900000 at 1/90000 is 10 seconds.
// The container's is the fallback, in microseconds. Both tests also reject the negative value
// FFmpeg uses for an unknown duration.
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

// Leaves the next picture in state.frame. The codec is asked first and a packet is read only when
// it answers EAGAIN, since one packet may yield no picture or several, and a codec that has given
// out all it has can accept a new packet.
bool VideoDecoder::DecodeNext() {
    State& state = *mState;
    while (true) {
        const int received = avcodec_receive_frame(state.codec.get(), state.frame.get());
        if (received == 0)
            return true;
        // Once draining, nothing more can be fed, so anything but a picture is the end; a decoding
        // error stops here too.
        if (received != AVERROR(EAGAIN) || state.draining)
            return false;
        const int read = av_read_frame(state.format.get(), state.packet.get());
        if (read < 0) {
            state.draining = true;
            // A null packet tells the codec that no more input comes, so it gives out the pictures
            // it held back for reordering.
            avcodec_send_packet(state.codec.get(), nullptr);
            continue;
        }
        if (state.packet->stream_index == state.stream) {
            avcodec_send_packet(state.codec.get(), state.packet.get());
        } else if (state.packet->stream_index == state.audioStream && state.audioSink) {
            if (avcodec_send_packet(state.audioCodec.get(), state.packet.get()) == 0)
                DecodeSound();
        }
        av_packet_unref(state.packet.get());
    }
}

// Empties the audio codec after each packet it accepted, converts the frames to the output's rate
// and pushes them to the sink. DecodeNext calls it only with a sink and an audio codec present,
// which it relies on without checking.
void VideoDecoder::DecodeSound() {
    State& state = *mState;
    AVCodecContext& codec = *state.audioCodec;
    const AVStream& stream = *state.format->streams[state.audioStream];
    while (avcodec_receive_frame(&codec, state.audioFrame.get()) == 0) {
        const AVFrame& decoded = *state.audioFrame;
        const std::int64_t pts = decoded.best_effort_timestamp;
        const double time = pts == AV_NOPTS_VALUE ? 0 : pts * av_q2d(stream.time_base);
        if (time >= state.audioSkipUntil) {
            // Made at the first frame that is kept and then reused. When it cannot be set up, this
            // frame's sound is dropped and the next frame tries again.
            if (!state.resampler) {
                AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
                SwrContext* resampler = nullptr;
                if (swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, AudioStream::kRate,
                                        &codec.ch_layout, codec.sample_fmt, codec.sample_rate, 0,
                                        nullptr) == 0 &&
                    swr_init(resampler) == 0)
                    state.resampler.reset(resampler);
                else
                    swr_free(&resampler);
            }
            if (state.resampler) {
                // An upper bound, which also counts samples still held inside the resampler. An
                // error gives a negative number, and the buffer is then left empty.
                const int room = swr_get_out_samples(state.resampler.get(), decoded.nb_samples);
                state.samples.resize(static_cast<std::size_t>(std::max(room, 0)) * AudioStream::kChannels);
                auto* out = reinterpret_cast<std::uint8_t*>(state.samples.data());
                const int converted =
                    swr_convert(state.resampler.get(), &out, room,
                                const_cast<const std::uint8_t**>(decoded.extended_data), decoded.nb_samples);
                if (converted > 0)
                    state.audioSink->Push(state.samples.data(), static_cast<std::size_t>(converted));
            }
        }
        av_frame_unref(state.audioFrame.get());
    }
}

bool VideoDecoder::ReadFrame(VideoFrame& frame) {
    State& state = *mState;
    // After a seek to 5 seconds skipUntil is 4.999: pictures decoded from a key frame at 3 onwards
    // are passed over until one at 4.999 or later.
    do {
        if (!DecodeNext())
            return false;
    } while (state.TimeOf(*state.frame) < state.skipUntil);
    state.skipUntil = -1;
    const AVFrame& decoded = *state.frame;
    // sws_getCachedContext keeps the context when size and format are unchanged, otherwise frees
    // it and makes a new one. So release() gives up ownership first, or the old context would be
    // freed twice.
    state.scaler.reset(sws_getCachedContext(
        state.scaler.release(), decoded.width, decoded.height, static_cast<AVPixelFormat>(decoded.format),
        decoded.width, decoded.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!state.scaler)
        return false;
    frame.time = state.TimeOf(decoded);
    frame.width = decoded.width;
    frame.height = decoded.height;
    // The cast comes first so that the product is computed in size_t. 1920 by 1080 gives 8294400
    // bytes, in rows of 7680 without padding.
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

// Converts the time to the stream's units (2.5 seconds at 1/90000 is 225000) and goes back to a
// key frame at or before it; the skip times then drop what lies between. When the demuxer cannot
// seek, the codecs and skip times stay as they were.
bool VideoDecoder::Seek(double seconds) {
    State& state = *mState;
    const AVStream& stream = *state.format->streams[state.stream];
    const auto target = static_cast<std::int64_t>(std::llround(seconds / av_q2d(stream.time_base)));
    if (av_seek_frame(state.format.get(), state.stream, target, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    // The codecs still hold frames from the old place; flushing drops them and lets a codec that
    // was draining take packets again.
    avcodec_flush_buffers(state.codec.get());
    if (state.audioCodec)
        avcodec_flush_buffers(state.audioCodec.get());
    state.audioSkipUntil = seconds - 1e-3;
    state.draining = false;
    // A small tolerance keeps the picture shown exactly at the target.
    state.skipUntil = seconds - 1e-3;
    return true;
}

}  // namespace engine
