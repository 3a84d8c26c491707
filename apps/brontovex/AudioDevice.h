#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>

namespace brontovex {

// The window's sound: the default output device, 48 kHz float stereo, fed the mixed blocks as the
// game makes them. With no device, one that cannot be opened, or once it fails, the game plays on
// silent after one warning.
class AudioDevice {
public:
    explicit AudioDevice(std::ostream& err);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool open() const { return device_ != 0; }
    // Interleaved stereo at the mixer's rate. A block that would put more than kMaxQueuedSeconds
    // behind what is playing is dropped, so that sound never lags far behind the game.
    void Queue(std::span<const float> samples);

    static constexpr double kMaxQueuedSeconds = 0.15;

private:
    void Fail(const std::string& what);
    // Closes the device; the audio subsystem stays started until the destructor.
    void Close();

    std::ostream& err_;
    std::uint32_t device_ = 0;
    bool started_ = false;
};

}  // namespace brontovex
