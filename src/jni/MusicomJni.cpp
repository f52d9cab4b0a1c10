// JNI entry points of libmusicom.so: thin wrappers of the native entry functions. The Java side is
// described in README.md beside this file.
#include <jni.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/NativeEntry.h"
#include "catalog/AssetCatalog.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/null/NullBackend.h"
#include "save/SaveData.h"

namespace {
// This library draws through the null backend until a device backend (GLES and audio) is added;
// the backend is installed once, before the first renderer-ready call.
void ensureBackend() {
    platform::Director* director = platform::Director::getInstance();
    if (!director->imageSource()) director->setBackend(platform::null::makeBackend());
}

std::string text(JNIEnv* env, jstring value) {
    if (!env || !value) return "";
    const char* chars = env->GetStringUTFChars(value, nullptr);
    if (!chars) return "";
    std::string result(chars);
    env->ReleaseStringUTFChars(value, chars);
    return result;
}

// The first save that failed is said once on stderr; the shell reads the count.
void reportSaveFailure() {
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
}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    return native::onLoad(vm);
}

JNIEXPORT jint JNICALL Java_org_musicom_engine_GameRenderer_nativeSetPaths(JNIEnv* env, jobject,
                                                                           jstring writableDir,
                                                                           jstring assetRoot) {
    ensureBackend();
    platform::FileUtils& files = platform::FileUtils::getInstance();
    files.setAssetRoot(text(env, assetRoot));
    if (!files.getAssetRoot().empty()) AssetCatalog::applyPackScale();
    const std::string dir = text(env, writableDir);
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
    native::rendererReady(width, height);
}

JNIEXPORT void JNICALL Java_org_musicom_engine_GameRenderer_nativeRender(JNIEnv*, jobject) {
    native::renderFrame();
    reportSaveFailure();
}

JNIEXPORT jint JNICALL Java_org_musicom_engine_GameRenderer_nativeSaveFailures(JNIEnv*, jobject) {
    const unsigned long failures = platform::FileUtils::getInstance().writer().failureCount();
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
    reportSaveFailure();
}

JNIEXPORT void JNICALL Java_org_musicom_engine_GameRenderer_nativeOnResume(JNIEnv*, jobject) {
    native::resume();
}

JNIEXPORT jboolean JNICALL Java_org_musicom_engine_GameRenderer_nativeHasEnded(JNIEnv*, jobject) {
    return native::hasEnded() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
