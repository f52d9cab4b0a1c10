import java.io.File;
import java.nio.file.Files;
import org.musicom.engine.GameRenderer;

/**
 * Loads the library in a real JVM and drives it the way the Java shell does. One run per mode:
 * "lifecycle" (no paths given: start, touches, background, a recreated context, the back key),
 * "save DIR ASSETS" (the game saves into DIR) and "nosave ASSETS" (no writable directory given: the
 * saves fail and say so), and "audio DIR ASSETS" (the sound pulled as the shell's audio thread
 * would, one frame's worth after each frame, up to the first save) and "letter DIR SAVES ASSETS" (from
 * a copy of those saves in DIR, given the Musicom and its letter 'a': a note of the staff heard, and
 * silence with the music off) and "broken ASSETS" (a pack whose start-up music is broken and whose
 * new game effect is missing: silence in their place, and the game goes on to the room's music). No
 * mode may leave a save file in the current directory.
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
        // An audio thread pulls all along, as the shell's AudioTrack thread does.
        final boolean[] stop = {false};
        Thread audio = new Thread(() -> {
            short[] pcm = new short[2 * 1024];
            while (!stop[0])
                if (renderer.nativeAudioRead(pcm) != 1024) fail("a pull did not fill its buffer");
        });
        audio.start();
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
        stop[0] = true;
        try {
            audio.join();
        } catch (InterruptedException e) {
            fail("interrupted");
        }
    }

    // One frame's worth of sound at 60 frames a second.
    static final int BLOCK = 44100 / 60;
    static short[] recording;
    static int recorded = 0; // frames (blocks) recorded

    static void pull(boolean keep) {
        short[] pcm = new short[2 * BLOCK];
        if (renderer.nativeAudioRead(pcm) != BLOCK) fail("nativeAudioRead did not fill its buffer");
        if (keep) System.arraycopy(pcm, 0, recording, 2 * BLOCK * recorded++, pcm.length);
    }

    // Frames, each followed by one pull; kept in the recording when `keep`.
    static void sounded(int count, boolean keep) {
        for (int i = 0; i < count; i++) {
            renderer.nativeRender();
            pull(keep);
        }
    }

    static void soundedTap(float x, float y, boolean keep) {
        renderer.nativeTouchesBegin(0, 2 * x, 2 * y);
        sounded(1, keep);
        renderer.nativeTouchesEnd(0, 2 * x, 2 * y);
    }

    // Root mean square of `frames` recorded stereo frames from frame `at`.
    static double rms(int at, int frames) {
        double sum = 0;
        for (int i = 2 * at; i < 2 * (at + frames); i++) sum += (double) recording[i] * recording[i];
        return Math.sqrt(sum / (2.0 * frames));
    }

    static long le(byte[] b, int at, int bytes) {
        long v = 0;
        for (int i = bytes - 1; i >= 0; i--) v = (v << 8) | (b[at + i] & 0xff);
        return v;
    }

    // The length of an Ogg Vorbis track in output frames: its last granule position at its rate.
    static int loopFrames(File ogg) throws Exception {
        byte[] b = Files.readAllBytes(ogg.toPath());
        int ident = -1;
        for (int i = 0; i + 7 < b.length && ident < 0; i++)
            if (b[i] == 1 && b[i + 1] == 'v' && b[i + 2] == 'o' && b[i + 3] == 'r') ident = i;
        long rate = le(b, ident + 12, 4);
        long granule = -1;
        for (int i = b.length - 27; i >= 0 && granule < 0; i--)
            if (b[i] == 'O' && b[i + 1] == 'g' && b[i + 2] == 'g' && b[i + 3] == 'S') granule = le(b, i + 6, 8);
        if (ident < 0 || granule <= 0 || 44100 % rate != 0) fail("cannot read the length of " + ogg);
        return (int) (granule * (44100 / rate));
    }

    static double smoothStep(double t) {
        t = Math.max(0, Math.min(1, t));
        return t * t * (3 - 2 * t);
    }

    static boolean silent(int fromBlock, int blocks) {
        for (int i = 2 * BLOCK * fromBlock; i < 2 * BLOCK * (fromBlock + blocks); i++)
            if (recording[i] != 0) return false;
        return true;
    }

    // Tolerances: the mixer applies the volume set before each pull to the whole block, after a ramp
    // of 64 of its 735 frames from the previous block's; with the fade's largest step per frame
    // (1.7 %) that ramp moves a block's loudness by under 0.1 %, and rounding to 16 bits adds less.
    static final double FADE_TOLERANCE = 0.01;

    static void audio(File dir, String assets) throws Exception {
        if (renderer.nativeSetPaths(dir.getPath(), assets) != 0) fail("the paths were refused");
        int loop = loopFrames(new File(assets, "Sounds/BGM/07city.ogg"));
        recording = new short[2 * BLOCK * 1000];
        renderer.nativeInit(640, 480);
        // The splashes and the title menu under the start-up music, then a tap on the new game.
        sounded(841, true);
        int tapFrame = recorded;
        soundedTap(140, 228, true);
        sounded(121, true);

        // The fade-in: each block against the same place of the track one loop later, at full volume.
        int blocks = (recorded * BLOCK - loop) / BLOCK - 1;
        double[] ratio = new double[blocks];
        boolean[] measured = new boolean[blocks];
        for (int b = 0; b < blocks; b++) {
            double ref = rms(b * BLOCK + loop, BLOCK);
            measured[b] = ref > 300; // a quiet stretch of the tune says too little
            ratio[b] = ref > 0 ? rms(b * BLOCK, BLOCK) / ref : 0;
        }
        // The frame the fade starts on is the game's; find it, then every frame must follow the curve.
        int start = -1;
        double best = 1e9;
        for (int c = 0; c < 300 && c + 200 < blocks; c++) {
            double worst = 0;
            for (int b = 0; b < c + 200; b++)
                if (measured[b]) worst = Math.max(worst, Math.abs(ratio[b] - smoothStep((b - c) / 90.0)));
            if (worst < best) {
                best = worst;
                start = c;
            }
        }
        int counted = 0;
        for (int b = start; b < start + 90; b++)
            if (measured[b]) counted++;
        System.out.printf("fade-in from frame %d: largest error %.5f over %d of its 90 frames%n", start, best,
                          counted);
        if (best > FADE_TOLERANCE || counted < 80) fail("the music's loudness does not follow the fade-in");

        // The new game's effect: the first block that the music alone (a loop earlier, scaled to fit)
        // does not explain.
        int onset = -1;
        for (int b = 700; b < recorded && onset < 0; b++) {
            int at = b * BLOCK, ref = at - loop;
            double xr = 0, rr = 0;
            for (int i = 0; i < 2 * BLOCK; i++) {
                xr += (double) recording[2 * at + i] * recording[2 * ref + i];
                rr += (double) recording[2 * ref + i] * recording[2 * ref + i];
            }
            double k = rr > 0 ? xr / rr : 0, residual = 0;
            for (int i = 0; i < 2 * BLOCK; i++) {
                double d = recording[2 * at + i] - k * recording[2 * ref + i];
                residual += d * d;
            }
            if (Math.sqrt(residual / (2 * BLOCK)) > 1000) onset = b;
        }
        // The tap's end reaches the game in the frame after its start (tapFrame + 1), which plays it.
        System.out.printf("tap down in frame %d, effect heard from frame %d%n", tapFrame, onset);
        if (onset < tapFrame + 1 || onset > tapFrame + 2) fail("the effect did not start within a frame");

        // On into play (as playToTheFirstSave), pulling all along: the music of the play screens.
        sounded(181 + 719, false);
        soundedTap(300, 150, false);
        sounded(500 + 300 + 420 + 1200, false);
        soundedTap(300, 160, false);
        sounded(900, false);
        recorded = 0;
        sounded(30, true);
        if (rms(0, 30 * BLOCK) < 300) fail("no music in play");
        // In the background: silence, whatever was sounding; back: the music again.
        renderer.nativeOnPause();
        recorded = 0;
        for (int i = 0; i < 60; i++) pull(true);
        if (!silent(0, 60)) fail("sound while paused");
        renderer.nativeOnResume();
        sounded(120, false);
        recorded = 0;
        sounded(30, true);
        if (rms(0, 30 * BLOCK) < 300) fail("the music did not come back after the background");
    }

    static byte[] read(File f) throws Exception {
        return Files.readAllBytes(f.toPath());
    }

    // The sound of a 16-bit mono WAV at 22 050 Hz as the mixer plays it: each frame, then halfway
    // to the next (the last one twice), on both sides.
    static short[] upsampled(File wav) throws Exception {
        byte[] b = read(wav);
        if (le(b, 22, 2) != 1 || le(b, 24, 4) != 22050 || le(b, 34, 2) != 16) fail(wav + " is not as expected");
        int n = (int) le(b, 40, 4) / 2;
        short[] out = new short[4 * n];
        for (int i = 0; i < n; i++) {
            int a = (short) le(b, 44 + 2 * i, 2), c = i + 1 < n ? (short) le(b, 46 + 2 * i, 2) : a;
            out[4 * i] = out[4 * i + 1] = (short) a;
            out[4 * i + 2] = out[4 * i + 3] = (short) Math.round((a + c) / 2.0);
        }
        return out;
    }

    static void letter(File dir, File saves, String assets) throws Exception {
        // The first save, with the Musicom owned (byte 48 of the slot's game file) and the letter 'a'
        // unlocked (byte 74 of the data file: locked flags of slot 0; its count at byte 196).
        dir.mkdirs();
        for (String name : new String[] {"data.dat", "dataBis.dat", "game.dat", "gamebis.dat"})
            Files.write(new File(dir, name).toPath(), read(new File(saves, name)));
        byte[] game = read(new File(dir, "game.dat")), data = read(new File(dir, "data.dat"));
        game[48] = 1;
        data[74] = 0;
        data[196] = 1;
        Files.write(new File(dir, "game.dat").toPath(), game);
        Files.write(new File(dir, "data.dat").toPath(), data);
        if (renderer.nativeSetPaths(dir.getPath(), assets) != 0) fail("the paths were refused");
        recording = new short[2 * BLOCK * 400];
        renderer.nativeInit(640, 480);
        // The title menu's load panel, slot 0: into play on screen 2. The music off in the option
        // bar, then the staff out.
        sounded(841, false);
        soundedTap(210, 227, false);
        sounded(30, false);
        soundedTap(80, 120, false);
        sounded(200, false);
        renderer.nativeKeyBack();
        sounded(60, false);
        soundedTap(45, 225, false);
        sounded(60, false);
        renderer.nativeKeyBack();
        sounded(60, false);
        soundedTap(160, 20, false);
        sounded(90, false);
        sounded(60, true);
        if (!silent(0, 60)) fail("the music off, and nothing played, yet sound");
        // The note 'a': its sound, at the letter volume 0.4, from the start of a pull.
        recorded = 0;
        int tapFrame = recorded;
        soundedTap(52, 15, true);
        sounded(60, true);
        int onset = -1;
        for (int b = 0; b < recorded && onset < 0; b++)
            if (!silent(b, 1)) onset = b;
        // The staff plays a note's letter on frame 15 of the note's pulse, which the tap starts.
        int plays = tapFrame + 15;
        System.out.printf("note tapped in frame %d, its letter played in frame %d, heard from frame %d%n", tapFrame,
                          plays, onset);
        if (onset < plays || onset > plays + 1) fail("the note's letter was not heard within a frame");
        short[] a = upsampled(new File(assets, "Sounds/MISC/lettres/a.wav"));
        int from = 2 * BLOCK * onset, worst = 0;
        // After the effects volume's ramp of 64 frames from the staff's own sound (0.5).
        for (int i = 2 * 64; i < a.length && from + i < 2 * BLOCK * recorded; i++)
            worst = Math.max(worst, Math.abs(recording[from + i] - (int) Math.round(0.4 * a[i])));
        System.out.printf("the letter a against its file at 0.4: largest difference %d%n", worst);
        if (worst > 2) fail("what sounds is not the letter a at its volume");
    }

    static void broken(String assets) throws Exception {
        recording = new short[2 * BLOCK * 1000];
        if (renderer.nativeSetPaths(null, assets) == 0) fail("no writable directory was taken as one");
        renderer.nativeInit(640, 480);
        sounded(841, true);
        soundedTap(140, 228, true);
        sounded(121, true);
        if (!silent(0, recorded)) fail("a broken music and a missing effect, yet sound");
        // On into the room, whose music is whole.
        sounded(181 + 719, false);
        recorded = 0;
        sounded(60, true);
        if (rms(0, 60 * BLOCK) < 300) fail("the game did not go on to the room's music");
    }

    public static void main(String[] args) throws Exception {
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
        } else if (mode.equals("audio")) {
            audio(new File(args[1]), args[2]);
            if (!new File(args[1], "game.dat").isFile()) fail("the audio run did not save");
        } else if (mode.equals("broken")) {
            broken(args[1]);
        } else if (mode.equals("letter")) {
            letter(new File(args[1]), new File(args[2]), args[3]);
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
