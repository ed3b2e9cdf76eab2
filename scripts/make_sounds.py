#!/usr/bin/env python3
"""Synthesizes the three sounds the drills play into resources/sounds/:

  pinpon.wav  the chime for a right answer: a high note, then a lower one
  pi.wav      the short click
  bu.wav      the low buzzer for a wrong answer

16-bit mono at 22050 Hz, made from sines only, so the files are small and the same on every run.
Only the standard library is needed.
"""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "resources" / "sounds"


def frames(ms):
    return int(RATE * ms / 1000)


def ramp(i, n):
    """0 at the edge, 1 after n frames: soft edges keep the speaker from clicking."""
    return 1.0 if n <= 0 or i >= n else i / n


def tone(freq, ms, partials, attack_ms, decay_ms, release_ms):
    """A note whose partials (multiple, weight) share one attack, exponential decay and release."""
    n = frames(ms)
    attack, release = frames(attack_ms), frames(release_ms)
    out = []
    for i in range(n):
        t = i / RATE
        env = ramp(i, attack) * ramp(n - 1 - i, release)
        if decay_ms:
            env *= math.exp(-1000 * t / decay_ms)
        out.append(env * sum(w * math.sin(2 * math.pi * freq * k * t) for k, w in partials))
    return out


def mix(length_ms, *placed):
    """Adds notes given as (start_ms, samples) into one track."""
    track = [0.0] * frames(length_ms)
    for start_ms, samples in placed:
        offset = frames(start_ms)
        for i, s in enumerate(samples[: len(track) - offset]):
            track[offset + i] += s
    return track


def normalized(track, peak):
    top = max(abs(s) for s in track) or 1.0
    return [s * peak / top for s in track]


BELL = [(1, 1.0), (2, 0.25), (3, 0.08)]


def chime():
    # The right-answer cue plays only the first 400 ms, so the lower note must start well inside it;
    # the rest is the ring-out heard when the file is played whole.
    high = tone(659.25, 330, BELL, attack_ms=4, decay_ms=160, release_ms=40)
    low = tone(523.25, 520, BELL, attack_ms=4, decay_ms=220, release_ms=60)
    return normalized(mix(700, (0, high), (180, low)), 0.7)


def click():
    # Cues play as little as the first 10 ms (some units 1 ms of it), so it is loud from the start.
    return normalized(tone(1760, 40, [(1, 1.0)], attack_ms=0.5, decay_ms=12, release_ms=5), 0.6)


def buzzer():
    # Odd harmonics (a square wave kept below 4 kHz) of two slightly detuned low notes: a rough,
    # unmistakable "wrong" that is still not harsh.
    square = [(k, 1.0 / k) for k in range(1, 27, 2)]
    a = tone(146.8, 500, square, attack_ms=10, decay_ms=0, release_ms=40)
    b = tone(151.0, 500, square, attack_ms=10, decay_ms=0, release_ms=40)
    return normalized(mix(500, (0, a), (0, b)), 0.6)


def write(name, track):
    OUT.mkdir(parents=True, exist_ok=True)
    data = b"".join(struct.pack("<h", round(s * 32767)) for s in track)
    with wave.open(str(OUT / name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)
    print(f"{OUT / name}: {len(track) * 1000 // RATE} ms")


def main():
    write("pinpon.wav", chime())
    write("pi.wav", click())
    write("bu.wav", buzzer())
    return 0


if __name__ == "__main__":
    sys.exit(main())
