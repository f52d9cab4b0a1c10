import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.List;
import java.util.stream.Stream;
import javax.imageio.ImageIO;
import org.musicom.engine.GameRenderer;
import org.musicom.test.TestGl;

/**
 * Drives libmusicom.so in a real JVM inside a GLES context made by EGL (a pbuffer, no display), as
 * the shell's GLSurfaceView would: nativeInit and nativeRender on the thread whose context is
 * current. Modes:
 *   "frames SCRIPT REFS ASSETS SAVES OUT [UNBROKEN]": plays SCRIPT (wait, tap, shot, context-lost)
 *     through the native methods; each shot is read back with glReadPixels, written into OUT and
 *     compared with the picture of the same name in REFS, drawn by SDL's software renderer from the
 *     same lines. A context-lost destroys the context, makes a new one and calls nativeInit again.
 *     With UNBROKEN (the references of the whole pack) at least one shot must differ from those:
 *     the broken picture drew nothing in its place, and the game went on.
 *   "breakpack ASSETS COPY PICTURE": copies the pack with PICTURE's pixel data spoilt (its header
 *     and chunk layout kept, so it is still a picture of its size, one that cannot be decoded).
 */
public class JvmGlesDrive {
    static final int WIDTH = 640;
    static final int HEIGHT = 480;
    // A channel may differ by this much: SDL's software blitter rounds each blend twice (the opacity
    // into the alpha, then a division by 255 done with shifts), the GPU blends in floating point, so
    // each translucent layer may land up to two steps apart, and the play screen stacks two (the
    // fade over the fireflies' glow).
    static final int TOLERANCE = 4;
    // Pixels that may differ by more, at most one in a thousand: where a picture scaled by a
    // fraction sits at a fraction of a pixel (a pulsing arrow, a drifting firefly), the two pick the
    // texel of a pixel next to a texel edge differently (SDL's software stretch steps in fixed point
    // from the rectangle's edge, the GPU samples at the pixel's centre).
    static final int STRAYS = WIDTH * HEIGHT / 1000;

    static GameRenderer renderer = new GameRenderer();

    static void fail(String message) {
        System.err.println("JvmGlesDrive: " + message);
        System.exit(1);
    }

    static void frames(int count) {
        for (int i = 0; i < count; i++) renderer.nativeRender();
    }

    // 1 when the frame differs from the reference picture beyond the tolerance; the frame is written
    // to `out`.
    static int compare(int[] frame, File reference, File out) throws IOException {
        BufferedImage written = new BufferedImage(WIDTH, HEIGHT, BufferedImage.TYPE_INT_RGB);
        written.setRGB(0, 0, WIDTH, HEIGHT, frame, 0, WIDTH);
        ImageIO.write(written, "png", out);
        BufferedImage ref = ImageIO.read(reference);
        if (ref == null || ref.getWidth() != WIDTH || ref.getHeight() != HEIGHT)
            fail(reference + " is not a " + WIDTH + " x " + HEIGHT + " picture");
        int differing = 0;
        int worst = 0;
        for (int y = 0; y < HEIGHT; y++)
            for (int x = 0; x < WIDTH; x++) {
                int a = frame[y * WIDTH + x];
                int b = ref.getRGB(x, y);
                int d = 0;
                for (int shift = 0; shift <= 16; shift += 8)
                    d = Math.max(d, Math.abs(((a >> shift) & 255) - ((b >> shift) & 255)));
                worst = Math.max(worst, d);
                if (d > TOLERANCE) differing++;
            }
        System.out.println(out.getName() + ": largest difference " + worst + ", " + differing
                           + " pixels beyond " + TOLERANCE + " (at most " + STRAYS + ")");
        return differing > STRAYS ? 1 : 0;
    }

    static void playFrames(String[] args) throws IOException {
        List<String> lines = Files.readAllLines(Paths.get(args[1]));
        File refs = new File(args[2]);
        File out = new File(args[5]);
        File unbroken = args.length > 6 ? new File(args[6]) : null;
        out.mkdirs();
        if (!TestGl.open(WIDTH, HEIGHT)) {
            String arch = System.getProperty("os.arch");
            if (arch.equals("amd64") || arch.equals("x86_64")) fail("no EGL display: " + TestGl.error());
            System.out.println("no EGL display on " + arch + ": " + TestGl.error());
            System.exit(0);
        }
        TestGl.seed(1); // musicom-run's default seed
        if (renderer.nativeSetPaths(args[4], args[3]) != 0) fail("the paths were refused");
        renderer.nativeInit(WIDTH, HEIGHT);
        int faults = 0;
        int changedByTheBreak = 0;
        for (String line : lines) {
            String[] w = line.trim().split("\\s+");
            if (w[0].isEmpty() || w[0].startsWith("#")) continue;
            switch (w[0]) {
                case "wait":
                    frames(Integer.parseInt(w[1]));
                    break;
                case "tap": {
                    float x = 2 * Float.parseFloat(w[1]), y = 2 * Float.parseFloat(w[2]);
                    renderer.nativeTouchesBegin(0, x, y);
                    renderer.nativeRender();
                    renderer.nativeTouchesEnd(0, x, y);
                    break;
                }
                case "context-lost":
                    if (!TestGl.recreate(WIDTH, HEIGHT)) fail("the context cannot be made again");
                    renderer.nativeInit(WIDTH, HEIGHT);
                    break;
                case "shot": {
                    int[] frame = TestGl.readPixels(WIDTH, HEIGHT);
                    if (frame == null) fail("glReadPixels failed");
                    if (compare(frame, new File(refs, w[1]), new File(out, w[1])) > 0) faults++;
                    if (unbroken != null) {
                        BufferedImage whole = ImageIO.read(new File(unbroken, w[1]));
                        BufferedImage spoilt = ImageIO.read(new File(refs, w[1]));
                        for (int y = 0; y < HEIGHT; y++)
                            for (int x = 0; x < WIDTH; x++)
                                if (whole.getRGB(x, y) != spoilt.getRGB(x, y)) changedByTheBreak++;
                    }
                    break;
                }
                default:
                    fail("unknown line: " + line);
            }
        }
        if (faults > 0) fail(faults + " frames differ from the SDL renderer's");
        if (unbroken != null && changedByTheBreak == 0) fail("the broken picture changed no frame");
        if (renderer.nativeHasEnded()) fail("the game ended");
        if (renderer.nativeSaveFailures() != 0) fail("a save failed");
        System.out.println("jvm gles ok");
    }

    static void breakPack(String[] args) throws IOException {
        Path from = Paths.get(args[1]);
        Path to = Paths.get(args[2]);
        try (Stream<Path> files = Files.walk(from)) {
            for (Path p : (Iterable<Path>) files::iterator) {
                Path target = to.resolve(from.relativize(p).toString());
                if (Files.isDirectory(p))
                    Files.createDirectories(target);
                else
                    Files.copy(p, target, StandardCopyOption.REPLACE_EXISTING);
            }
        }
        Path picture = to.resolve(args[3]);
        byte[] bytes = Files.readAllBytes(picture);
        int at = -1;
        for (int i = 8; i + 4 <= bytes.length; i++)
            if (bytes[i] == 'I' && bytes[i + 1] == 'D' && bytes[i + 2] == 'A' && bytes[i + 3] == 'T') {
                at = i + 4;
                break;
            }
        if (at < 0 || at + 16 > bytes.length) fail(picture + " has no image data to spoil");
        for (int i = at; i < at + 16; i++) bytes[i] ^= (byte) 0x5a;
        Files.write(picture, bytes);
    }

    public static void main(String[] args) throws IOException {
        String mode = args.length > 0 ? args[0] : "";
        if (mode.equals("frames") && args.length >= 6)
            playFrames(args);
        else if (mode.equals("breakpack") && args.length == 4)
            breakPack(args);
        else
            fail("usage: frames SCRIPT REFS ASSETS SAVES OUT [UNBROKEN] | breakpack ASSETS COPY PICTURE");
    }
}
