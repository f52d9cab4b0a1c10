// A test-only JNI library: makes a GLES 2 context current on the calling thread without a display
// (an EGL pbuffer), as a phone's GLSurfaceView does before it calls the game, recreates it as a
// phone loses it, reads back what was drawn, and seeds the random numbers as the runner does.
#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/egl/HeadlessGl.h"

namespace {
std::unique_ptr<platform::egl::HeadlessGl> gl;
std::string why;
}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_org_musicom_test_TestGl_open(JNIEnv*, jclass, jint w, jint h) {
    gl = platform::egl::HeadlessGl::create(w, h, &why);
    return gl ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_org_musicom_test_TestGl_recreate(JNIEnv*, jclass, jint w, jint h) {
    return gl && gl->recreate(w, h) ? JNI_TRUE : JNI_FALSE;
}

// The process's random numbers seeded as musicom-run seeds them (srand48), so that both draw the
// same drifting fireflies.
JNIEXPORT void JNICALL Java_org_musicom_test_TestGl_seed(JNIEnv*, jclass, jlong seed) {
    srand48(long(seed));
}

JNIEXPORT jstring JNICALL Java_org_musicom_test_TestGl_error(JNIEnv* env, jclass) {
    return env->NewStringUTF(why.c_str());
}

// The framebuffer's pixels as 0xRRGGBB ints, rows from the top.
JNIEXPORT jintArray JNICALL Java_org_musicom_test_TestGl_readPixels(JNIEnv* env, jclass, jint w, jint h) {
    std::vector<unsigned char> rgba(std::size_t(w) * std::size_t(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (glGetError() != GL_NO_ERROR) return nullptr;
    std::vector<jint> rgb(std::size_t(w) * std::size_t(h));
    for (jint y = 0; y < h; ++y)
        for (jint x = 0; x < w; ++x) {
            const unsigned char* p = &rgba[(std::size_t(h - 1 - y) * std::size_t(w) + std::size_t(x)) * 4];
            rgb[std::size_t(y) * std::size_t(w) + std::size_t(x)] = jint((p[0] << 16) | (p[1] << 8) | p[2]);
        }
    jintArray out = env->NewIntArray(jsize(rgb.size()));
    if (out) env->SetIntArrayRegion(out, 0, jsize(rgb.size()), rgb.data());
    return out;
}

}  // extern "C"
