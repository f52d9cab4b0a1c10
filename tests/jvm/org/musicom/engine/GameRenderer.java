package org.musicom.engine;

/** The renderer side of the Java shell: every native method of libmusicom.so. */
public class GameRenderer {
    static {
        System.loadLibrary("musicom");
    }

    public native int nativeSetPaths(String writableDir, String assetRoot);
    public native void nativeInit(int width, int height);
    public native void nativeRender();
    public native void nativeTouchesBegin(int id, float x, float y);
    public native void nativeTouchesMove(int id, float x, float y);
    public native void nativeTouchesEnd(int id, float x, float y);
    public native void nativeTouchesCancel(int id);
    public native void nativeKeyBack();
    public native void nativeOnPause();
    public native void nativeOnResume();
    public native boolean nativeHasEnded();
    public native int nativeSaveFailures();
    public native int nativeAudioRead(short[] pcm);
}
