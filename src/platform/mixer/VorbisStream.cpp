/*
 * Feeds Ogg Vorbis bytes held in memory to libvorbisfile and hands out stereo frames at the
 * mixer's output rate. The data is pulled: read() asks the resampler for each output frame, the
 * resampler asks source() for input, and source() fetches a new decoded block once the last one is
 * used up. The reader callbacks move one shared position through the byte buffer. open() must
 * succeed before rewind() or read() does anything, and close() returns the object to a state from
 * which it can be opened again.
 */
#include "platform/mixer/VorbisStream.h"

#include <vorbis/vorbisfile.h>

#include <cstring>

namespace platform::mixer {

namespace {
constexpr long MIN_RATE = 1000;
// Stays below the resampler's own ceiling of OUTPUT_RATE * 8 = 352800, so an accepted rate is one
// it can take.
constexpr long MAX_RATE = 192000;
// Source frames asked of the decoder at a time.
constexpr int DECODE_FRAMES = 1024;

// The stream's bytes as libvorbisfile reads them.
struct Memory {
    std::vector<unsigned char> bytes;
    std::size_t at = 0;
};

// Follows fread: the result counts whole items, and 0 at the end of the buffer reads as end of
// file. The division rounds down, so with 10 bytes left and items of 4 it copies 8 and returns 2.
std::size_t readMemory(void* ptr, std::size_t size, std::size_t count, void* source) {
    Memory& m = *static_cast<Memory*>(source);
    if (size == 0) return 0;
    const std::size_t left = m.bytes.size() - m.at;
    const std::size_t n = std::min(count, left / size);
    std::memcpy(ptr, m.bytes.data() + m.at, n * size);
    m.at += n * size;
    return n;
}

// Follows fseek, with SEEK_SET as the zero base. In a 1000-byte file, SEEK_END with -100 lands on
// 900. Position 1000 itself is allowed, 1001 is refused and leaves the position alone; this keeps
// `at` within the buffer, which readMemory's subtraction depends on.
int seekMemory(void* source, ogg_int64_t offset, int whence) {
    Memory& m = *static_cast<Memory*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = ogg_int64_t(m.at);
    if (whence == SEEK_END) base = ogg_int64_t(m.bytes.size());
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > ogg_int64_t(m.bytes.size())) return -1;
    m.at = std::size_t(to);
    return 0;
}

long tellMemory(void* source) {
    return long(static_cast<Memory*>(source)->at);
}

const char* vorbisError(long code) {
    switch (code) {
        case OV_ENOTVORBIS:
            return "it is not Ogg Vorbis";
        case OV_EBADHEADER:
            return "its Vorbis headers are broken";
        case OV_EVERSION:
            return "its Vorbis version is not supported";
        case OV_EREAD:
            return "it cannot be read";
        case OV_EBADLINK:
            return "its stream is broken";
        default:
            return "it cannot be decoded";
    }
}
}  // namespace

struct VorbisStream::Impl {
    // libvorbisfile keeps a pointer to this while the stream is open, so it must neither move nor
    // be emptied before ov_clear.
    Memory memory;
    OggVorbis_File file{};
    bool open = false;
    Resampler resampler;
    int rate = 0;
    // The block the decoder last gave: its channels, its length and how much is used.
    float** pcm = nullptr;
    int channels = 0;
    long count = 0;
    long used = 0;

    // Run on open and again for each decoded block, since a chained file may change channels or
    // rate from link to link. A link of -1 means the current one.
    bool checkLink(int link, std::string& error) {
        const vorbis_info* info = ov_info(&file, link);
        if (!info || info->channels < 1 || info->channels > 2) {
            error = "it has more than two channels";
            return false;
        }
        if (info->rate < MIN_RATE || info->rate > MAX_RATE) {
            error = "its sample rate is outside 1000..192000";
            return false;
        }
        channels = info->channels;
        if (info->rate != rate) {
            rate = int(info->rate);
            resampler.setRate(rate);
        }
        return true;
    }

    // The next source frame; false at the end (not looping, or a track without frames) or on an error.
    bool source(Frame& frame, bool loop, std::string& error) {
        bool rewound = false;
        while (used >= count) {
            int link = 0;
            const long n = ov_read_float(&file, &pcm, DECODE_FRAMES, &link);
            if (n > 0) {
                // Checked before count is set, so no frame of a refused link is handed out.
                if (!checkLink(link, error)) return false;
                count = n;
                used = 0;
                break;
            }
            if (n == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
            if (n < 0) {
                error = vorbisError(n);
                return false;
            }
            // The end: a looping track starts again, unless it gave nothing since the last start.
            if (!loop || rewound) return false;
            // Only the decoder goes back to the start. The resampler keeps its position, so the
            // output runs from the last source frame into the first without a gap.
            if (ov_pcm_seek(&file, 0) != 0) {
                error = "it cannot be played again from its start";
                return false;
            }
            rewound = true;
        }
        frame.left = pcm[0][used];
        // A mono link has no pcm[1]; its one channel goes to both sides.
        frame.right = channels == 2 ? pcm[1][used] : frame.left;
        ++used;
        return true;
    }
};

VorbisStream::VorbisStream() : impl_(std::make_unique<Impl>()) {}

VorbisStream::~VorbisStream() {
    close();
}

bool VorbisStream::open(std::vector<unsigned char> bytes, std::string& error) {
    close();
    Impl& s = *impl_;
    s.memory.bytes = std::move(bytes);
    s.memory.at = 0;
    // There is no close callback, because the bytes belong to Impl.
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    const int opened = ov_open_callbacks(&s.memory, &s.file, nullptr, 0, callbacks);
    if (opened != 0) {
        error = vorbisError(opened);
        s.memory.bytes = {};
        return false;
    }
    s.open = true;
    // No accepted rate is 0, so checkLink is sure to store the new stream's rate.
    s.rate = 0;
    if (!s.checkLink(-1, error)) {
        close();
        return false;
    }
    s.resampler.reset(s.rate);
    s.count = s.used = 0;
    return true;
}

void VorbisStream::close() {
    Impl& s = *impl_;
    // Comes before the bytes are dropped, while the decoder's source is still there. It also frees
    // the block pcm points into, hence the reset of pcm and the counts below.
    if (s.open) ov_clear(&s.file);
    s.open = false;
    s.memory.bytes = {};
    s.pcm = nullptr;
    s.count = s.used = 0;
}

bool VorbisStream::isOpen() const {
    return impl_->open;
}

bool VorbisStream::rewind() {
    Impl& s = *impl_;
    if (!s.open || ov_pcm_seek(&s.file, 0) != 0) return false;
    // Drops the source frames held from the old position; zeroing the counts then makes source()
    // decode afresh.
    s.resampler.reset(s.rate);
    s.count = s.used = 0;
    return true;
}

std::size_t VorbisStream::read(Frame* out, std::size_t frames, bool loop, std::string& error) {
    Impl& s = *impl_;
    if (!s.open) return 0;
    for (std::size_t i = 0; i < frames; ++i) {
        // The number of pulls depends on the rates: at 22050 Hz one source frame serves two
        // outputs, at 88200 Hz each output uses up two.
        while (s.resampler.needsInput()) {
            Frame frame;
            // The i frames already written stay valid. At a plain end `error` is left untouched,
            // which tells it from a failure.
            if (!s.source(frame, loop, error)) return i;
            s.resampler.push(frame);
        }
        out[i] = s.resampler.next();
    }
    return frames;
}

}  // namespace platform::mixer
