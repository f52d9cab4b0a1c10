import java.io.File;
import org.musicom.engine.GameRenderer;

/**
 * Loads the library in a real JVM and drives it the way the Java shell does. One run per mode:
 * "lifecycle" (no paths given: start, touches, background, a recreated context, the back key),
 * "save DIR ASSETS" (the game saves into DIR) and "nosave ASSETS" (no writable directory given: the
 * saves fail and say so). No mode may leave a save file in the current directory.
 */
public class JvmDrive {
    static GameRenderer renderer = new GameRenderer();

    static void fail(String message) {
        System.err.println(message);
        System.exit(1);
    }

    static void frames(int count) {
        for (int i = 0; i < count; i++) renderer.nativeRender();
    }

    // A tap at a design point of the 320 x 240 area, on a 640 x 480 surface (2 pixels a point).
    static void tap(float x, float y) {
        renderer.nativeTouchesBegin(0, 2 * x, 2 * y);
        renderer.nativeRender();
        renderer.nativeTouchesEnd(0, 2 * x, 2 * y);
    }

    // From the first splash to the first save: new game, the room, the title, and the hero's walk
    // off screen 1, whose arrival on screen 2 saves slot 0.
    static void playToTheFirstSave() {
        renderer.nativeInit(640, 480);
        frames(841);
        tap(140, 228);
        frames(121 + 181 + 719);
        tap(300, 150);
        frames(500 + 300 + 420 + 1200);
        tap(300, 160);
        frames(900);
        renderer.nativeOnPause();
    }

    static void expectFile(File dir, String name, long size) {
        File file = new File(dir, name);
        if (!file.isFile() || file.length() != size)
            fail(name + " in " + dir + " should hold " + size + " bytes, holds " + file.length());
    }

    static void lifecycle() {
        renderer.nativeInit(800, 480);
        frames(120);
        renderer.nativeTouchesBegin(0, 400f, 240f);
        renderer.nativeRender();
        renderer.nativeTouchesMove(0, 410f, 240f);
        renderer.nativeTouchesEnd(0, 410f, 240f);
        renderer.nativeTouchesBegin(1, 10f, 10f);
        renderer.nativeTouchesCancel(1);
        renderer.nativeTouchesBegin(2, Float.NaN, 1e30f); // dropped
        renderer.nativeTouchesEnd(2, Float.NaN, 1e30f);
        renderer.nativeOnPause();
        renderer.nativeOnResume();
        renderer.nativeInit(1024, 600); // the graphics context was recreated, with another size
        frames(60);
        renderer.nativeKeyBack(); // on the first splash the back key ends the app
        renderer.nativeRender();
        if (!renderer.nativeHasEnded()) fail("the back key on the first splash did not end the app");
    }

    public static void main(String[] args) {
        String mode = args.length > 0 ? args[0] : "lifecycle";
        if (mode.equals("lifecycle")) {
            lifecycle();
        } else if (mode.equals("save")) {
            File dir = new File(args[1]);
            if (renderer.nativeSetPaths(dir.getPath(), args[2]) != 0) fail("the paths were refused");
            playToTheFirstSave();
            expectFile(dir, "data.dat", 220);
            expectFile(dir, "dataBis.dat", 8);
            expectFile(dir, "game.dat", 152);
            expectFile(dir, "gamebis.dat", 2);
            if (renderer.nativeSaveFailures() != 0) fail("a save failed");
        } else if (mode.equals("nosave")) {
            if (renderer.nativeSetPaths(null, args[1]) == 0) fail("no writable directory was taken as one");
            playToTheFirstSave();
            if (renderer.nativeSaveFailures() == 0) fail("the saves without a writable directory did not fail");
        } else {
            fail("unknown mode " + mode);
        }
        for (File file : new File(".").getAbsoluteFile().listFiles())
            if (file.getName().endsWith(".dat")) fail("a save file landed in the current directory: " + file);
        System.out.println("jvm drive ok");
    }
}
