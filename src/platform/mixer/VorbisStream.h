#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/mixer/Resampler.h"

namespace platform::mixer {

// An Ogg Vorbis file decoded a block at a time (libvorbisfile) from its bytes in memory, resampled to
// the output rate: memory stays that of the file and the decoder however long it plays.
class VorbisStream {
  public:
    VorbisStream();
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    // Takes the file's bytes; false, saying why in `error`, when they are not a playable stream
    // (not Ogg Vorbis, more than two channels, a rate outside 1000..192000).
    bool open(std::vector<unsigned char> bytes, std::string& error);
    void close();
    bool isOpen() const;
    // Back to the first frame.
    bool rewind();
    // Up to `frames` output frames (-1..1) into `out`; fewer when the stream ended (not looping) or
    // broke, in which case `error` says why.
    std::size_t read(Frame* out, std::size_t frames, bool loop, std::string& error);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::mixer
