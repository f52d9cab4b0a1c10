// The PCM mixer's cost per second of audio: the music alone (Ogg Vorbis decoded and resampled from
// the pack's 22 050 Hz), the music with four effects sounding, and effects alone; pulled in blocks
// of 1024 frames as an audio thread does. Items per second = seconds of audio mixed per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/FileUtils.h"
#include "platform/mixer/Mixer.h"

namespace {

using platform::mixer::Mixer;

constexpr std::size_t BLOCK = 1024;

void pullSecond(Mixer& mixer, std::vector<std::int16_t>& pcm) {
    for (std::size_t done = 0; done < std::size_t(Mixer::RATE); done += BLOCK) mixer.pull(pcm.data(), BLOCK);
}

void mix(benchmark::State& state, bool music, int effects) {
    platform::FileUtils::getInstance().setAssetRoot(std::string(MUSICOM_BINARY_DIR) + "/assets");
    Mixer mixer;
    std::vector<std::int16_t> pcm(2 * BLOCK);
    if (music) mixer.playMusic("Sounds/BGM/07city.ogg", true);
    mixer.pull(pcm.data(), BLOCK);  // opens the stream and caches the effects below once
    for (auto _ : state) {
        state.PauseTiming();
        // Effects started every so often so that `effects` of them sound throughout.
        for (int i = 0; i < effects; ++i)
            mixer.playEffect("Sounds/MISC/lettres/" + std::string(1, char('a' + i)) + ".wav");
        state.ResumeTiming();
        pullSecond(mixer, pcm);
        benchmark::DoNotOptimize(pcm.data());
    }
    if (music && !mixer.isMusicPlaying()) state.SkipWithError("no generated pack in build/assets");
    state.SetItemsProcessed(state.iterations());
}

void BM_MusicAlone(benchmark::State& state) {
    mix(state, true, 0);
}
void BM_MusicAndFourEffects(benchmark::State& state) {
    mix(state, true, 4);
}
void BM_FourEffectsAlone(benchmark::State& state) {
    mix(state, false, 4);
}
void BM_Silence(benchmark::State& state) {
    mix(state, false, 0);
}

}  // namespace

BENCHMARK(BM_MusicAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicAndFourEffects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FourEffectsAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Silence)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
