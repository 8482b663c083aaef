// Movie decoding speed: 720p H.264 pictures to RGBA on one core (the player's budget is 120 a second).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/media/VideoDecoder.h"

// POSIX leaves it to the program to declare this variable; it is passed on below so that ffmpeg
// inherits the environment.
extern char** environ;

namespace {

constexpr int kClipPictures = 240;

// A 720p test movie, written once by ffmpeg into the temporary folder.
const std::string& Clip720p() {
    // The static runs the lambda once per process, so a failure is remembered too: the empty path
    // makes later calls skip without starting ffmpeg again.
    static const std::string path = [] {
        const std::filesystem::path file = std::filesystem::temp_directory_path() / "services_bench_720p.mp4";
        if (std::filesystem::exists(file))
            return file.string();
        const std::string output = file.string();
        const std::string pictures = std::to_string(kClipPictures);
        // The array holds bare pointers into output and pictures, so both strings must outlive the
        // spawn, and the closing nullptr marks its end.
        const char* arguments[] = {
            "ffmpeg",       "-loglevel",      "error",    "-y",
            "-f",           "lavfi",          "-i",       "testsrc2=size=1280x720:rate=30",
            "-frames:v",    pictures.c_str(), "-c:v",     "libx264",
            "-preset",      "fast",           "-pix_fmt", "yuv420p",
            output.c_str(), nullptr};
        pid_t child = 0;
        int status = 0;
        // The order matters: child is valid only after a successful spawn, status only after
        // waitpid, and the exit code only when the process exited normally.
        if (posix_spawnp(&child, "ffmpeg", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0 ||
            waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return std::string();
        return output;
    }();
    return path;
}

void DecodeTo720pRgba(benchmark::State& state) {
    if (Clip720p().empty()) {
        state.SkipWithError("ffmpeg could not write the 720p movie");
        return;
    }
    std::string error;
    std::unique_ptr<engine::VideoDecoder> decoder = engine::VideoDecoder::Open(Clip720p(), {}, error);
    if (!decoder) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::VideoFrame frame;
    for (auto _ : state) {
        // After the 240th picture the read fails and the decoder goes back to the start. Only the
        // seek is kept off the clock; the first picture's decoding is timed like the others.
        if (!decoder->ReadFrame(frame)) {
            state.PauseTiming();
            decoder->Seek(0);
            state.ResumeTiming();
            decoder->ReadFrame(frame);
        }
        benchmark::DoNotOptimize(frame.rgba.data());
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(DecodeTo720pRgba)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
