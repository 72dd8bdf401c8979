#!/usr/bin/python3
"""usage: sounds_test.py ASSETS

Measures the cooked sounds as a player's device would decode them.
"""

import itertools
import pathlib
import subprocess
import sys
import unittest

import numpy as np

RATE = 44100
MOMENT = RATE // 20
MUSIC = "game_music.mp3"
RAPID = ("gembomb.wav", "anger.wav")  # played once every MOMENT
COMBOS = ("combo2.mp3", "combo3.mp3", "combo4.mp3")  # for 2, 3, and 4 or more in a row


def decoded(path):
    """Rows of (left, right)."""
    data = path.read_bytes()
    if path.suffix == ".mp3":  # sox would keep the encoder's padding, which the game leaves out
        data = subprocess.check_output(["lame", "--quiet", "--decode", path, "-"])
    to_floats = f"sox -V1 --ignore-length -t wav - -t f32 -c 2 -r {RATE} -".split()
    return np.frombuffer(subprocess.check_output(to_floats, input=data), np.float32).reshape(-1, 2).astype(float)


def decibels(amplitude):
    return 20 * np.log10(amplitude + 1e-9)


def peak(wave):
    return decibels(np.abs(wave).max())


def levels(wave, window=MOMENT):
    """The level of every stretch of `window` samples."""
    energy = np.cumsum((wave**2).mean(axis=1))
    return decibels(np.sqrt((energy[window:] - energy[:-window]) / window))


def first_pitch(wave, seconds=0.06):
    """The strongest frequency of the sound's first note, in hertz."""
    start = wave[: int(seconds * RATE)].mean(axis=1) * np.hanning(int(seconds * RATE))
    size = 1 << 16
    spectrum, frequencies = np.abs(np.fft.rfft(start, size)), np.fft.rfftfreq(size, 1 / RATE)
    audible = frequencies > 100
    return frequencies[audible][spectrum[audible].argmax()]


def likeness(one, other):
    """1 for the same sound, even if it is louder or later."""
    one, other = one.mean(axis=1), other.mean(axis=1)
    size = 1 << (len(one) + len(other)).bit_length()
    overlap = np.fft.irfft(np.fft.rfft(one, size) * np.fft.rfft(other, size).conj())
    return np.abs(overlap).max() / np.sqrt((one**2).sum() * (other**2).sum())


class SoundsTest(unittest.TestCase):
    assets: pathlib.Path

    @classmethod
    def setUpClass(cls):
        cls.sounds = {path.name: decoded(path) for path in sorted((cls.assets / "sounds").iterdir())}
        cls.music = cls.sounds[MUSIC]
        cls.effects = {name: wave for name, wave in cls.sounds.items() if name != MUSIC}

    def test_no_sound_is_silent_or_clipped(self):
        for name, wave in self.sounds.items():
            with self.subTest(name):
                self.assertGreater(levels(wave).max(), -30)
                self.assertLess(peak(wave), -1)

    def test_effects_start_at_once_and_die_away(self):
        for name, wave in self.effects.items():
            with self.subTest(name):
                self.assertGreater(peak(wave[: RATE // 50]), peak(wave) - 25)
                self.assertLess(peak(wave[-RATE // 200 :]), -55)
                self.assertLess(len(wave), 3.5 * RATE)

    def test_no_two_effects_are_alike(self):
        for one, other in itertools.combinations(self.effects, 2):
            with self.subTest(one=one, other=other):
                self.assertLess(likeness(self.effects[one], self.effects[other]), 0.9)

    def test_rapid_effects_do_not_pile_up(self):
        for name in RAPID:
            with self.subTest(name):
                wave = self.effects[name]
                self.assertLess(peak(wave[MOMENT:]), peak(wave) - 15)

    def test_each_combo_starts_higher_than_the_one_before(self):
        pitches = [first_pitch(self.effects[name]) for name in COMBOS]
        self.assertEqual(pitches, sorted(set(pitches)), dict(zip(COMBOS, pitches)))

    def test_music_is_long_and_quieter_than_every_effect(self):
        self.assertGreaterEqual(len(self.music), 45 * RATE)
        loudest = levels(self.music).max()
        for name, wave in self.effects.items():
            with self.subTest(name):
                self.assertGreater(levels(wave).max(), loudest)

    def test_music_loops_without_a_gap_or_a_click(self):
        seam = np.concatenate([self.music[-MOMENT:], self.music[:MOMENT]])
        self.assertGreater(levels(seam, RATE // 200).min(), -60, "a gap")
        # A jump in the wave stands out in its second difference, where notes are small. The
        # encoder's own noise at the ends of a file reaches about -52 dB there.
        kinks = np.abs(np.diff(seam, 2, axis=0))
        self.assertLess(decibels(kinks[MOMENT - 4 : MOMENT + 2].max()), -48, "a click")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    SoundsTest.assets = pathlib.Path(sys.argv.pop())
    unittest.main()
