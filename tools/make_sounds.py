#!/usr/bin/env python3
"""Synthesises the game's sound effects into assets/Sounds as 16-bit mono WAV files.

Each effect is a few lines of additive synthesis and shaped noise with a fixed seed, so the
repository makes its own sounds and a rerun writes the same bytes:
    python3 tools/make_sounds.py
"""
import math
import os
import random
import struct
import wave

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sounds")
RATE = 22050


def write(name, samples):
    peak = max(1e-6, max(abs(s) for s in samples))
    scale = 0.85 / peak
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples))
    print("wrote", os.path.join("assets", "Sounds", name + ".wav"))


def frames(seconds):
    return range(int(seconds * RATE))


def envelope(t, attack, decay):
    return min(1.0, t / attack) * math.exp(-t / decay) if attack > 0 else math.exp(-t / decay)


def throw(rng):
    # A whoosh: noise through a low-pass whose cut-off sweeps up and down.
    out, low = [], 0.0
    length = 0.42
    for i in frames(length):
        t = i / RATE
        sweep = math.sin(math.pi * t / length)
        alpha = 0.02 + 0.25 * sweep
        low += alpha * (rng.uniform(-1, 1) - low)
        out.append(low * sweep ** 1.5)
    return out


def pin_hit(rng):
    # A hollow wooden knock: two damped partials and a short click.
    out = []
    for i in frames(0.28):
        t = i / RATE
        body = math.sin(2 * math.pi * 420 * t) * envelope(t, 0.001, 0.05)
        body += 0.6 * math.sin(2 * math.pi * 1130 * t) * envelope(t, 0.001, 0.025)
        click = rng.uniform(-1, 1) * envelope(t, 0.0005, 0.004)
        out.append(body + 0.8 * click)
    return out


def strike(rng):
    # A bright rising arpeggio with a crash of pins underneath.
    out = []
    notes = [523.25, 659.25, 783.99, 1046.5]
    for i in frames(1.0):
        t = i / RATE
        s = 0.0
        for k, f in enumerate(notes):
            start = k * 0.08
            if t >= start:
                u = t - start
                s += 0.5 * (math.sin(2 * math.pi * f * u) + 0.3 * math.sin(4 * math.pi * f * u)) * envelope(u, 0.005, 0.35)
        crash = rng.uniform(-1, 1) * envelope(t, 0.002, 0.12) * 0.5
        out.append(s + crash)
    return out


def coin(rng):
    # The classic two-note coin chime.
    out = []
    for i in frames(0.22):
        t = i / RATE
        f = 987.77 if t < 0.06 else 1318.5
        u = t if t < 0.06 else t - 0.06
        out.append(math.sin(2 * math.pi * f * t) * envelope(u, 0.002, 0.08) * (0.7 if t < 0.06 else 1.0))
    return out


def button(rng):
    # A soft pop: a quick downward pitch blip.
    out, phase = [], 0.0
    for i in frames(0.09):
        t = i / RATE
        f = 900 - 5000 * t
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase) * envelope(t, 0.001, 0.025))
    return out


EFFECTS = {"Throw": throw, "PinHit": pin_hit, "Strike": strike, "Coin": coin, "Button": button}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in EFFECTS.items():
        write(name, make(random.Random(name)))


if __name__ == "__main__":
    main()
