import org.musicom.engine.GameRenderer;

/** Loads the library in a real JVM and drives it the way the Java shell does. */
public class JvmDrive {
    public static void main(String[] args) {
        GameRenderer renderer = new GameRenderer();
        renderer.nativeInit(800, 480);
        for (int i = 0; i < 120; i++) renderer.nativeRender();
        renderer.nativeTouchesBegin(0, 400f, 240f);
        renderer.nativeRender();
        renderer.nativeTouchesMove(0, 410f, 240f);
        renderer.nativeTouchesEnd(0, 410f, 240f);
        renderer.nativeTouchesBegin(1, 10f, 10f);
        renderer.nativeTouchesCancel(1);
        renderer.nativeOnPause();
        renderer.nativeOnResume();
        renderer.nativeInit(800, 480); // the graphics context was recreated
        for (int i = 0; i < 60; i++) renderer.nativeRender();
        renderer.nativeKeyBack(); // on the first splash the back key ends the app
        renderer.nativeRender();
        if (!renderer.nativeHasEnded()) {
            System.err.println("the back key on the first splash did not end the app");
            System.exit(1);
        }
        System.out.println("jvm drive ok");
    }
}
