#pragma once

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw };

// A periodic wave at a frequency that may change every sample (glides, vibrato). Square and saw
// are band-limited with PolyBLEP corrections at their jumps, so high notes do not alias; the
// sine comes from a table, which keeps long clips cheap to make.
class Oscillator {
  public:
    explicit Oscillator(Wave wave = Wave::Sine, float phase = 0);

    // The next sample (-1..1) at `frequency` Hz, then advances the phase.
    float Next(float frequency);

  private:
    Wave wave_;
    float phase_;  // 0..1 through one cycle
};

// Frequency of a note number: 69 is A4 at 440 Hz, 60 is middle C, one step a semitone.
float NoteHz(float note);

// Table sine of a phase given in cycles (any real number).
float SineOfCycles(float cycles);

}  // namespace engine
