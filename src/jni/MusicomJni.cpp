// JNI entry points of libmusicom.so: thin wrappers of the native entry functions. The Java side is
// described in README.md beside this file.
#include <jni.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/NativeEntry.h"
#include "catalog/AssetCatalog.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/mixer/MixerAudioDevice.h"
#include "platform/null/NullBackend.h"
#include "save/SaveData.h"

#ifdef MUSICOM_HAVE_GLES
#include "platform/gles/GlesBackend.h"
#endif

namespace {
// The library's sound: one mixer for the life of the process, which the shell's audio thread pulls
// (nativeAudioRead) whatever game the director runs. Never destroyed, so that a pull racing the end
// of the process still finds it whole.
const std::shared_ptr<platform::mixer::Mixer>& sharedMixer() {
    static const auto* shared =
        new std::shared_ptr<platform::mixer::Mixer>(std::make_shared<platform::mixer::Mixer>());
    return *shared;
}

// The backend's audio device is that mixer.
void useMixer(platform::Backend& backend) {
    backend.audio = std::make_unique<platform::mixer::MixerAudioDevice>(sharedMixer());
}

// The device backend: pictures decoded in the library and drawn with OpenGL ES 2 into the context
// current on the rendering thread (made on it at the first frame that has one). Installed once,
// before the first renderer-ready call; without GLES the library records what it would draw. The
// sound is the mixer's either way.
platform::Backend deviceBackend() {
#ifdef MUSICOM_HAVE_GLES
    platform::Backend backend = platform::gles::makeBackend(1, 1);
#else
    platform::Backend backend = platform::null::makeBackend();
#endif
    useMixer(backend);
    return backend;
}

void ensureBackend() {
    platform::Director* director = platform::Director::getInstance();
    if (!director->imageSource()) director->setBackend(deviceBackend());
}

// The drawing side of a new surface: its size, and on a second call a context made anew, whose
// objects the renderer makes again.
void surfaceReady(int width, int height) {
#ifdef MUSICOM_HAVE_GLES
    if (platform::gles::GlesRenderer* renderer = platform::gles::currentRenderer()) {
        const int w = std::clamp(width, 1, native::MAX_SURFACE_SIDE);
        const int h = std::clamp(height, 1, native::MAX_SURFACE_SIDE);
        if (platform::Director::getInstance()->hasView())
            renderer->contextRecreated(w, h);
        else
            renderer->setFrameSize(w, h);
    }
#else
    (void)width;
    (void)height;
#endif
}

// Copies a Java string into a std::string. A null env, a null string and characters the VM cannot
// supply all give "", so callers treat these like an empty path.
std::string text(JNIEnv* env, jstring value) {
    if (!env || !value) return "";
    const char* chars = env->GetStringUTFChars(value, nullptr);
    if (!chars) return "";
    // Copy before the release: chars is not valid after ReleaseStringUTFChars().
    std::string result(chars);
    env->ReleaseStringUTFChars(value, chars);
    return result;
}

// Fills a Java short[] with interleaved stereo frames from the mixer, a fixed-size block at a time
// (copied with SetShortArrayRegion: the array is never pinned, and no memory grows with its size).
std::size_t audioRead(JNIEnv* env, jshortArray pcm) {
    if (!env || !pcm) return 0;
    const std::size_t frames = std::size_t(env->GetArrayLength(pcm)) / 2;
    constexpr std::size_t BLOCK = 1024;
    std::int16_t block[BLOCK * 2];
    for (std::size_t done = 0; done < frames;) {
        const std::size_t n = std::min(BLOCK, frames - done);
        sharedMixer()->pull(block, n);
        env->SetShortArrayRegion(pcm, jsize(2 * done), jsize(2 * n), block);
        done += n;
    }
    return frames;
}

// The first save that failed is said once on stderr; the shell reads the count. So are what a data
// file that could not be read whole made of the slots and a save folder that could not be listed.
void reportSaveFailure() {
    static bool toldData = false;
    if (const std::string trouble = SaveData::shareData()->takeDataTrouble(); !trouble.empty() && !toldData) {
        std::fprintf(stderr, "libmusicom: %s\n", trouble.c_str());
        toldData = true;
    }
    static bool cleanupReported = false;
    if (!cleanupReported) {
        const std::string cleanup = SaveData::takeCleanupFailure();
        if (!cleanup.empty()) {
            std::fprintf(stderr, "libmusicom: warning: %s (the saves themselves are written)\n",
                         cleanup.c_str());
            cleanupReported = true;
        }
    }
    static bool reported = false;
    if (reported) return;
    const std::string failure = SaveData::takeSaveFailure();
    if (failure.empty()) return;
    std::fprintf(stderr, "libmusicom: %s; the game goes on without saving\n", failure.c_str());
    reported = true;
}
// The first picture of the pack that did not decode is said once on stderr, as the desktop game
// says it; the game draws nothing in its place.
void reportUndecodable() {
    static bool told = false;
    platform::ImageSource* images = platform::Director::getInstance()->imageSource();
    if (!images) return;
    const std::vector<std::string> failed = images->takeDecodeFailures();
    if (failed.empty() || told) return;
    told = true;
    const std::string& root = platform::FileUtils::getInstance().getAssetRoot();
    std::fprintf(
        stderr,
        "libmusicom: the asset pack in %s holds a picture that does not decode (%s); the game runs "
        "without it. List every file missing or that does not decode with: musicom-assets check %s\n",
        root.c_str(), failed.front().c_str(), root.c_str());
}
}  // namespace

extern "C" {

// The VM reads the returned value as the JNI version this library needs and refuses to load it if
// that version is not supported.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    return native::onLoad(vm);
}

// Returns 0 when the writable directory can be used and 1 when it cannot; the asset root has no
// effect on the result. The function name encodes the Java package, class and method, so a rename
// on either side has to be made on both.
JNIEXPORT jint JNICALL Java_org_musicom_engine_GameRenderer_nativeSetPaths(JNIEnv* env, jobject,
                                                                           jstring writableDir,
                                                                           jstring assetRoot) {
    ensureBackend();
    platform::FileUtils& files = platform::FileUtils::getInstance();
    files.setAssetRoot(text(env, assetRoot));
    if (!files.getAssetRoot().empty()) AssetCatalog::applyPackScale();
    const std::string dir = text(env, writableDir);
    // With an error_code the filesystem calls report failure without throwing, and no C++
    // exception may cross into the VM. The result of create_directories() is not used because
    // is_directory() decides: it also turns down a path that names a plain file.
    std::error_code ec;
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) {
        files.setWritablePath("");
        std::fprintf(stderr, "libmusicom: no usable writable directory (\"%s\"); the game will not save\n",
                     dir.c_str());
        return 1;
    }
    files.setWritablePath(dir);
    return 0;
}

JNIEXPORT void JNICALL Java_org_musicom_engine_GameRenderer_nativeInit(JNIEnv*, jobject, jint width,
                                                                       jint height) {
    ensureBackend();
    // Saves are written on the file writer's thread: no frame waits on the disk.
    platform::FileUtils::getInstance().writer().start();
    surfaceReady(width, height);
    native::rendererReady(width, height);
}

JNIEXPORT void JNICALL Java_org_musicom_engine_GameRenderer_nativeRender(JNIEnv*, jobject) {
    native::renderFrame();
    reportSaveFailure();
    reportUndecodable();
}

JNIEXPORT jint JNICALL Java_org_musicom_engine_GameRenderer_nativeSaveFailures(JNIEnv*, jobject) {
    const unsigned long failures = platform::FileUtils::getInstance().writer().failureCount();
    // Clamped to the largest jint: a count of 0x80000000 would otherwise reach Java as a negative
    // number.
    return static_cast<jint>(failures > 0x7fffffffUL ? 0x7fffffffUL : failures);
}

JNIEXPORT void JNICALL Java_org_musicom_engine_GameRenderer_nativeTouchesBegin(JNIEnv*, jobject, jint id,
                                                                               jfloat x, jfloat y) {
    native::touchBegan(id, x, y);
}

JNIEXPORT void JNICALL Java_org_musicom_engine_GameRenderer_nativeTouchesMove(JNIEnv*, jobject, jint id,
                                                                              jfloat x, jfloat y) {
    native::touchMoved(id, x, y);
}

JNIEXPORT void JNICALL Java_org_musicom_engine_GameRenderer_nativeTouchesEnd(JNIEnv*, jobject, jint id,
                                                                             jfloat x, jfloat y) {
    native::touchEnded(id, x, y);
}

JNIEXPORT void JNICALL Java_org_musicom_engine_GameRenderer_nativeTouchesCancel(JNIEnv*, jobject, jint id) {
    native::touchCancelled(id);
}

JNIEXPORT void JNICALL Java_org_musicom_engine_GameRenderer_nativeKeyBack(JNIEnv*, jobject) {
    native::backKey();
}

JNIEXPORT void JNICALL Java_org_musicom_engine_GameRenderer_nativeOnPause(JNIEnv*, jobject) {
    native::pause();
    sharedMixer()->setOutputPaused(true);
    reportSaveFailure();
}

JNIEXPORT void JNICALL Java_org_musicom_engine_GameRenderer_nativeOnResume(JNIEnv*, jobject) {
    sharedMixer()->setOutputPaused(false);
    native::resume();
}

JNIEXPORT jint JNICALL Java_org_musicom_engine_GameRenderer_nativeAudioRead(JNIEnv* env, jobject,
                                                                            jshortArray pcm) {
    return static_cast<jint>(audioRead(env, pcm));
}

JNIEXPORT jboolean JNICALL Java_org_musicom_engine_GameRenderer_nativeHasEnded(JNIEnv*, jobject) {
    return native::hasEnded() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
