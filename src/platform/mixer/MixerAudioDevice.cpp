#include "platform/mixer/MixerAudioDevice.h"

namespace platform::mixer {

MixerAudioDevice::MixerAudioDevice(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {
    // A device made after a shutdown (a new game in the same process) sounds again.
    mixer_->start();
}

}  // namespace platform::mixer
