#!/usr/bin/env python3
"""Synthesises the three short sounds that Vantile ships:

  tasto.wav  key click       ~30 ms   a soft, quickly decaying 1.6 kHz tick
  yes.wav    confirmation   ~150 ms   a two-tone rising chime (E5, then A5)
  ahi.wav    file error     ~300 ms   a low tone falling from 330 Hz to 165 Hz

All are 16-bit mono PCM at 22050 Hz with short fades in and out, made from nothing but sine
waves, so that they are the project's own. Each sound is framed by silence: 20 ms before it and
200 ms after it. Qt 6.4's QSoundEffect on PulseAudio drops the first ~10 ms and the last
~100-125 ms of what it plays (measured on a null sink: an unframed yes.wav came out as 50 of its
150 ms, tasto.wav at times as nothing); with the frame the whole sound is heard. The output is
deterministic: running the script again writes the same bytes.

  python3 scripts/make_sounds.py            # writes data/sounds/*.wav
  python3 scripts/make_sounds.py DIR        # writes DIR/*.wav
  python3 scripts/make_sounds.py --check    # exit 1 when data/sounds differs from this script
"""

import io
import math
import pathlib
import sys
import wave

RATE = 22050
PEAK = 32767
SILENCE_BEFORE_S = 0.020
SILENCE_AFTER_S = 0.200


def samples(duration_s, voice, fade_in_s, fade_out_s):
    """`voice(t)` (-1..1) sampled for `duration_s`, with linear fades in and out."""
    count = round(duration_s * RATE)
    fade_in = max(1, round(fade_in_s * RATE))
    fade_out = max(1, round(fade_out_s * RATE))
    out = []
    for n in range(count):
        gain = min(1.0, n / fade_in, (count - 1 - n) / fade_out)
        out.append(voice(n / RATE) * gain)
    return out


def tasto():
    # A short sine burst with a fast exponential decay and a touch of its octave below: heard as
    # a soft tick, not a beep.
    def voice(t):
        decay = math.exp(-t / 0.006)
        return 0.35 * decay * (0.8 * math.sin(2 * math.pi * 1600 * t) +
                               0.2 * math.sin(2 * math.pi * 800 * t))

    return samples(0.030, voice, 0.001, 0.008)


def yes():
    # Two bell-like notes, each with a quiet second harmonic and its own decay.
    first, second, split = 659.25, 880.0, 0.065

    def note(freq, t):
        decay = math.exp(-t / 0.09)
        return decay * (0.85 * math.sin(2 * math.pi * freq * t) +
                        0.15 * math.sin(2 * math.pi * 2 * freq * t))

    def voice(t):
        if t < split:
            # The first note fades out over its last 5 ms so that the step is not a click.
            return 0.4 * note(first, t) * min(1.0, (split - t) / 0.005)
        return 0.4 * note(second, t - split) * min(1.0, (t - split) / 0.003)

    return samples(0.150, voice, 0.003, 0.025)


def ahi():
    # An exponential glide an octave down; the phase is the integral of the frequency, so the
    # tone glides without steps. A little third harmonic makes it less pure and more plaintive.
    duration, start, end = 0.300, 330.0, 165.0
    k = math.log(end / start) / duration

    def voice(t):
        phase = 2 * math.pi * start * (math.exp(k * t) - 1) / k
        return 0.45 * (0.85 * math.sin(phase) + 0.15 * math.sin(3 * phase))

    return samples(duration, voice, 0.005, 0.060)


SOUNDS = {"tasto.wav": tasto, "yes.wav": yes, "ahi.wav": ahi}


def framed(values):
    return [0.0] * round(SILENCE_BEFORE_S * RATE) + values + [0.0] * round(SILENCE_AFTER_S * RATE)


def wav_bytes(values):
    frames = bytearray()
    for v in values:
        frames += int(round(max(-1.0, min(1.0, v)) * PEAK)).to_bytes(2, "little", signed=True)
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))
    return buffer.getvalue()


def main(argv):
    default_dir = pathlib.Path(__file__).resolve().parent.parent / "data" / "sounds"
    check = "--check" in argv
    paths = [a for a in argv if a != "--check"]
    if len(paths) > 1 or any(a.startswith("-") for a in paths):
        print(__doc__, file=sys.stderr)
        return 2
    directory = pathlib.Path(paths[0]) if paths else default_dir

    differing = []
    for name, make in SOUNDS.items():
        data = wav_bytes(framed(make()))
        target = directory / name
        if check:
            if not target.is_file() or target.read_bytes() != data:
                differing.append(str(target))
        else:
            directory.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
            print(f"{target}: {len(data)} bytes")
    if differing:
        print("not what scripts/make_sounds.py makes: " + ", ".join(differing), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
