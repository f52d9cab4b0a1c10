// JNI entry points of libmusicom.so: thin wrappers of the native entry functions. The Java side is
// described in README.md beside this file.
#include <jni.h>

#include "app/NativeEntry.h"
#include "platform/Director.h"
#include "platform/null/NullBackend.h"

namespace {
// This library draws through the null backend until a device backend (GLES and audio) is added;
// the backend is installed once, before the first renderer-ready call.
void ensureBackend() {
    platform::Director* director = platform::Director::getInstance();
    if (!director->imageSource()) director->setBackend(platform::null::makeBackend());
}
}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    return native::onLoad(vm);
}

JNIEXPORT void JNICALL Java_org_musicom_engine_GameRenderer_nativeInit(JNIEnv*, jobject, jint width,
                                                                       jint height) {
    ensureBackend();
    native::rendererReady(width, height);
}

JNIEXPORT void JNICALL Java_org_musicom_engine_GameRenderer_nativeRender(JNIEnv*, jobject) {
    native::renderFrame();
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
}

JNIEXPORT void JNICALL Java_org_musicom_engine_GameRenderer_nativeOnResume(JNIEnv*, jobject) {
    native::resume();
}

JNIEXPORT jboolean JNICALL Java_org_musicom_engine_GameRenderer_nativeHasEnded(JNIEnv*, jobject) {
    return native::hasEnded() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
