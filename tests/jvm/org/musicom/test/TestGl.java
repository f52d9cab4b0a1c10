package org.musicom.test;

/** A GLES context without a display for the JVM test, as the shell's GLSurfaceView makes one. */
public class TestGl {
    static {
        System.loadLibrary("musicom_testgl");
    }

    public static native boolean open(int width, int height);
    public static native boolean recreate(int width, int height);
    public static native String error();
    public static native void seed(long seed);
    public static native int[] readPixels(int width, int height);
}
