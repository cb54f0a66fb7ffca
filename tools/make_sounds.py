#!/usr/bin/env python3
"""Synthesises the game's sound clips into resources/Sounds/ and writes the bank
table resources/Sounds/bank.xml (id, clip, loop, volume). Everything is made from
sine, square and noise voices with envelopes; nothing is recorded or downloaded.
The generated files are committed, so building the game never needs this script.

    python3 tools/make_sounds.py
"""
import math
import os
import random
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "Sounds")
RATE = 16000


def pcm16(v):
    return max(-32768, min(32767, int(round(v * 32767))))


def write_wav(path, samples):
    data = b"".join(struct.pack("<h", pcm16(s)) for s in samples)
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)
        f.flush()
        os.fsync(f.fileno())
    os.replace(tmp, path)


def env(i, n, attack=0.01, release=0.08):
    t = i / RATE
    total = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (total - t) / release) if release > 0 else 1.0
    return max(0.0, min(a, r))


def tone(seconds, f0, f1=None, shape="sine", amp=0.5, vibrato=0.0, attack=0.01, release=0.08):
    """A voice gliding from f0 to f1 (exponentially), with optional vibrato."""
    f1 = f0 if f1 is None else f1
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        k = i / max(1, n - 1)
        f = f0 * (f1 / f0) ** k
        if vibrato:
            f *= 1 + 0.04 * math.sin(2 * math.pi * vibrato * i / RATE)
        phase += 2 * math.pi * f / RATE
        if shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.5
        elif shape == "tri":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase) + 0.25 * math.sin(2 * phase)
        out.append(amp * v * env(i, n, attack, release))
    return out


def noise(seconds, amp=0.3, smooth=0.0, attack=0.005, release=0.1, seed=1):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out, last = [], 0.0
    for i in range(n):
        v = rng.uniform(-1, 1)
        last = smooth * last + (1 - smooth) * v
        out.append(amp * last * env(i, n, attack, release))
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def cat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def seamless(samples, fade=0.05):
    """Cross-fades the end into the start so a looping clip does not click."""
    k = int(fade * RATE)
    head, body = samples[:k], samples[k:]
    for i in range(k):
        w = i / k
        body[len(body) - k + i] = body[len(body) - k + i] * (1 - w) + head[i] * w
    return body


def laugh(seed, base):
    rng = random.Random(seed)
    parts = []
    for j in range(6):
        f = base * (1.0 + 0.08 * rng.uniform(-1, 1)) * (1.0 - 0.03 * j)
        parts.append(tone(0.11, f * 1.25, f, "tri", 0.45, attack=0.005, release=0.05))
        parts.append(silence(0.06))
    return seamless(cat(*parts, silence(0.12)), 0.03)


def snore():
    inhale = mix(noise(0.9, 0.18, 0.97, 0.3, 0.3, 3), tone(0.9, 70, 90, "sine", 0.2, attack=0.3, release=0.3))
    exhale = noise(0.8, 0.1, 0.985, 0.2, 0.4, 4)
    return seamless(cat(inhale, silence(0.1), exhale, silence(0.2)), 0.04)


def babble(seed, base, syllables=4, gap=0.05):
    rng = random.Random(seed)
    parts = []
    for _ in range(syllables):
        f = base * rng.choice([1.0, 1.12, 1.25, 0.9])
        parts.append(tone(rng.uniform(0.07, 0.13), f, f * rng.uniform(0.85, 1.2), "tri", 0.45, vibrato=7))
        parts.append(silence(gap))
    return cat(*parts)


def chime(freqs, each=0.12, amp=0.35):
    return cat(*[tone(each, f, f, "sine", amp, attack=0.004, release=each * 0.8) for f in freqs])


# id: (file name, samples maker, loop, volume)
BANK = {
    0: ("click", lambda: tone(0.05, 1400, 900, "sine", 0.45, attack=0.002, release=0.03), False, 0.8),
    1: ("yelp", lambda: tone(0.35, 500, 900, "tri", 0.5, vibrato=9), False, 0.9),
    2: ("munch", lambda: cat(*[cat(noise(0.07, 0.35, 0.6, 0.004, 0.05, s), silence(0.09)) for s in range(5)]), False, 0.9),
    3: ("sigh", lambda: mix(noise(0.7, 0.15, 0.95, 0.1, 0.4, 7), tone(0.7, 320, 220, "sine", 0.2, release=0.4)), False, 0.8),
    4: ("hmm", lambda: tone(0.5, 260, 230, "sine", 0.4, vibrato=5, release=0.2), False, 0.8),
    5: ("food_pop", lambda: tone(0.12, 500, 1200, "sine", 0.45, release=0.06), False, 0.8),
    6: ("food_swish", lambda: noise(0.18, 0.25, 0.85, 0.02, 0.12, 11), False, 0.7),
    7: ("shop_open", lambda: chime([660, 880, 1100]), False, 0.7),
    8: ("light_off", lambda: cat(tone(0.04, 300, 200, "square", 0.3), silence(0.03), tone(0.06, 180, 120, "sine", 0.3)), False, 0.8),
    9: ("light_on", lambda: cat(tone(0.04, 500, 700, "square", 0.3), silence(0.03), tone(0.06, 800, 1000, "sine", 0.3)), False, 0.8),
    10: ("laugh_loop", lambda: laugh(10, 520), True, 0.9),
    11: ("nope", lambda: cat(tone(0.15, 420, 380, "tri", 0.45), silence(0.05), tone(0.2, 360, 300, "tri", 0.45)), False, 0.9),
    12: ("grumble", lambda: tone(0.6, 160, 120, "square", 0.3, vibrato=14, release=0.2), False, 0.9),
    13: ("strain", lambda: tone(0.8, 200, 260, "tri", 0.35, vibrato=6, attack=0.2, release=0.2), False, 0.8),
    14: ("yawn", lambda: tone(1.2, 380, 180, "tri", 0.4, vibrato=4, attack=0.2, release=0.5), False, 0.9),
    15: ("tired_groan", lambda: tone(0.7, 240, 170, "tri", 0.4, vibrato=3, release=0.3), False, 0.9),
    16: ("wink", lambda: tone(0.12, 900, 1500, "sine", 0.4, release=0.06), False, 0.8),
    17: ("shower_start", lambda: cat(tone(0.08, 400, 300, "square", 0.2), noise(0.3, 0.3, 0.3, 0.2, 0.05, 17)), False, 0.7),
    18: ("shower_loop", lambda: seamless(noise(1.6, 0.3, 0.3, 0.0, 0.0, 18)), True, 0.5),
    19: ("shower_end", lambda: noise(0.35, 0.3, 0.4, 0.0, 0.3, 19), False, 0.7),
    20: ("snore_loop", snore, True, 0.8),
    21: ("flush", lambda: mix(noise(1.1, 0.35, 0.9, 0.05, 0.6, 21), tone(1.1, 300, 120, "sine", 0.15, release=0.6)), False, 0.8),
    22: ("sleep_wink", lambda: tone(0.25, 400, 520, "sine", 0.3, attack=0.05, release=0.15), False, 0.7),
    23: ("night_loop", lambda: seamless(cat(*[cat(tone(0.05, 4200, 4000, "sine", 0.06), silence(0.25)) for _ in range(6)])), True, 0.4),
    24: ("bubble", lambda: tone(0.14, 300, 900, "sine", 0.45, release=0.07), False, 0.8),
    25: ("idle_hum", lambda: babble(25, 420, 3), False, 0.7),
    26: ("boing_small", lambda: tone(0.3, 200, 700, "tri", 0.45, vibrato=12, release=0.15), False, 0.9),
    27: ("boing_big", lambda: tone(0.4, 150, 600, "tri", 0.45, vibrato=10, release=0.2), False, 0.9),
    28: ("refuse", lambda: cat(tone(0.12, 220, 220, "square", 0.25), silence(0.04), tone(0.16, 180, 180, "square", 0.25)), False, 0.8),
    29: ("wow", lambda: tone(0.4, 350, 700, "tri", 0.45, vibrato=6, release=0.2), False, 0.9),
    30: ("reward", lambda: chime([523, 659, 784, 1047], 0.11), False, 0.8),
    31: ("shutter", lambda: cat(noise(0.03, 0.5, 0.0, 0.001, 0.02, 31), silence(0.04), noise(0.05, 0.4, 0.2, 0.001, 0.04, 32)), False, 0.8),
    33: ("tutorial_reward", lambda: chime([784, 988, 1175, 1568], 0.1), False, 0.8),
    34: ("grow", lambda: cat(tone(0.5, 300, 900, "tri", 0.35, vibrato=6), chime([1047, 1319], 0.15)), False, 0.8),
    38: ("drill_loop", lambda: seamless(tone(1.0, 900, 900, "square", 0.15, vibrato=30, attack=0, release=0)), True, 0.5),
    39: ("suction_loop", lambda: seamless(noise(1.0, 0.25, 0.8, 0.0, 0.0, 39)), True, 0.5),
    40: ("brush_loop", lambda: seamless(cat(*[noise(0.12, 0.3, 0.5, 0.02, 0.05, 40 + k) for k in range(8)])), True, 0.5),
    41: ("giggle", lambda: laugh(41, 700)[: int(0.5 * RATE)], False, 0.9),
    44: ("fixed", lambda: chime([880, 1320], 0.1), False, 0.8),
    45: ("aww", lambda: tone(0.5, 500, 380, "tri", 0.4, vibrato=5, release=0.25), False, 0.9),
    46: ("sparkle", lambda: chime([2093, 2637, 3136], 0.06, 0.25), False, 0.7),
    47: ("talk_a", lambda: babble(47, 460, 4), False, 0.9),
    48: ("talk_b", lambda: babble(48, 500, 5), False, 0.9),
    49: ("talk_c", lambda: babble(49, 430, 3), False, 0.9),
    50: ("ouch", lambda: tone(0.25, 800, 350, "tri", 0.5, release=0.1), False, 0.9),
    51: ("huff", lambda: noise(0.3, 0.25, 0.9, 0.02, 0.2, 51), False, 0.8),
    52: ("hiccup", lambda: tone(0.1, 600, 900, "sine", 0.45, release=0.05), False, 0.8),
    53: ("towel_loop", lambda: seamless(cat(*[noise(0.2, 0.2, 0.8, 0.05, 0.1, 53 + k) for k in range(6)])), True, 0.5),
    54: ("dentist_loop", lambda: seamless(cat(*[tone(0.25, f, f, "sine", 0.15, release=0.1) for f in [392, 440, 494, 440, 392, 330, 392, 440]])), True, 0.4),
    55: ("grow_swell", lambda: mix(tone(1.6, 180, 720, "tri", 0.3, vibrato=5, attack=0.3, release=0.4),
                                   noise(1.6, 0.08, 0.9, 0.6, 0.5, 55),
                                   cat(silence(1.0), chime([1319, 1568, 2093], 0.12, 0.2))), False, 0.8),
    57: ("success", lambda: chime([659, 988], 0.12), False, 0.8),
    58: ("potion", lambda: cat(tone(0.3, 400, 1600, "sine", 0.3, vibrato=8), chime([1568, 2093], 0.08, 0.25)), False, 0.8),
    59: ("brush_music", lambda: cat(*[tone(0.18, f, f, "tri", 0.3, release=0.08) for f in [523, 587, 659, 523, 659, 784]]), False, 0.6),
    60: ("brush_music_loop", lambda: seamless(cat(*[tone(0.2, f, f, "tri", 0.25, release=0.08) for f in [392, 523, 659, 523, 440, 587, 698, 587]])), True, 0.5),
    61: ("monkeys_music_loop", lambda: seamless(mix(
        cat(*[tone(0.16, f, f, "tri", 0.22, attack=0.004, release=0.1) if f else silence(0.16)
              for f in [523, 659, 784, 659, 587, 0, 698, 587, 523, 659, 784, 1047, 880, 784, 659, 0]]),
        cat(*[tone(0.32, f, f, "sine", 0.18, attack=0.01, release=0.2) for f in [131, 196, 147, 196, 131, 196, 175, 196]]))),
        True, 0.45),
    62: ("banana_throw", lambda: mix(noise(0.22, 0.22, 0.6, 0.01, 0.15, 62), tone(0.22, 300, 900, "sine", 0.2, release=0.12)), False, 0.8),
    63: ("monkey_hit", lambda: cat(tone(0.12, 500, 800, "tri", 0.45, release=0.05), silence(0.03), tone(0.16, 550, 950, "tri", 0.45, vibrato=10, release=0.08)), False, 0.9),
    64: ("fuse_loop", lambda: seamless(mix(noise(0.8, 0.12, 0.2, 0.0, 0.0, 64), cat(*[cat(noise(0.02, 0.25, 0.0, 0.001, 0.015, 640 + k), silence(0.08)) for k in range(8)]))), True, 0.5),
    65: ("monkey_shrink", lambda: tone(0.45, 900, 250, "tri", 0.4, vibrato=14, release=0.15), False, 0.9),
    66: ("monkey_restore", lambda: cat(tone(0.35, 250, 800, "tri", 0.4, vibrato=8), chime([988, 1319], 0.1)), False, 0.9),
    67: ("monkeys_game_over", lambda: chime([659, 523, 440, 330], 0.16, 0.35), False, 0.8),
    94: ("wheel_button", lambda: tone(0.06, 1000, 800, "square", 0.25, release=0.04), False, 0.8),
    95: ("wheel_reward", lambda: chime([784, 1047, 1319, 1568], 0.09), False, 0.8),
    96: ("wheel_stop", lambda: cat(tone(0.05, 300, 250, "square", 0.3), tone(0.15, 500, 500, "sine", 0.3)), False, 0.8),
    97: ("wheel_spin_loop", lambda: seamless(cat(*[cat(noise(0.015, 0.4, 0.0, 0.001, 0.01, 97 + k), silence(0.085)) for k in range(10)])), True, 0.6),
    98: ("wheel_tick", lambda: noise(0.02, 0.4, 0.0, 0.001, 0.015, 98), False, 0.7),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Made by tools/make_sounds.py: one clip per sound id; loop marks the sources that repeat. -->",
             "<soundBank>"]
    for sid in sorted(BANK):
        name, make, loop, volume = BANK[sid]
        clip = "s%02d_%s" % (sid, name)
        write_wav(os.path.join(OUT, clip + ".wav"), make())
        lines.append('  <sound id="%d" clip="%s" loop="%s" volume="%.2f"/>' % (sid, clip, "true" if loop else "false", volume))
    lines.append("</soundBank>")
    tmp = os.path.join(OUT, "bank.xml.tmp")
    with open(tmp, "w") as f:
        f.write("\n".join(lines) + "\n")
        f.flush()
        os.fsync(f.fileno())
    os.replace(tmp, os.path.join(OUT, "bank.xml"))


if __name__ == "__main__":
    main()
