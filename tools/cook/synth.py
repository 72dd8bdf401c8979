"""A small synthesiser. Its classes are the tables of a recipe, which docs/content.md describes.

Times are in seconds, and a decay is the time in which a sound falls by 60 dB.
"""

import dataclasses
import functools
from typing import Sequence

import numpy as np

import score

RATE = 44100
HIGHEST_PARTIAL = 12000  # hertz; what lies above only makes a bell shrill
STRING_HARMONICS = 24
LOUDNESS_WINDOW = 0.05
INAUDIBLE = -50  # dB under a sound's peak, where its tail is cut

ROOM_DELAY = 0.014
# Centre in hertz, level and decay: the highs die first, and the lows stay out so as not to boom.
ROOM_BANDS = ((500, 1.0, 1.1), (1600, 0.9, 0.9), (5000, 0.4, 0.45))


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def amplitude(decibels):
    return 10 ** (decibels / 20)


def dying(time, decay):
    return np.exp(np.log(amplitude(-60)) * time / decay)


def ramp(time, length):
    """Rises smoothly from 0 at time 0 to 1 at `length`."""
    return np.sin(np.pi / 2 * np.clip(time / length, 0, 1)) ** 2


def fast_size(count):
    """The next length that the Fourier transform is quick at."""
    return 1 << (count - 1).bit_length()


def band_noise(count, centre, octaves, seed):
    """Noise of unit power that fades out to both sides of `centre`."""
    size = fast_size(count)
    spectrum = np.fft.rfft(np.random.RandomState(seed).standard_normal(size))
    hertz = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1)
    noise = np.fft.irfft(spectrum * np.exp(-2 * (np.log2(hertz / centre) / octaves) ** 2))
    return noise[:count] / noise.std()


@dataclasses.dataclass(kw_only=True)
class Layer:
    """One ingredient of an instrument. The kinds below differ in `wave`."""

    level: float = 1
    attack: float = 0.002
    decay: float
    release: float | None = None
    bend: Sequence = ((0, 0),)
    vibrato: Sequence = (0, 0)

    def play(self, pitch, held):
        end = self.attack + self.decay
        if self.release:
            end = min(end, held + self.release)
        time = timeline(end)
        envelope = ramp(time, self.attack) * ramp(end - time, self.release or end / 10)
        return self.level * envelope * self.wave(pitch, np.maximum(time - self.attack, 0), self.clock(time))

    def clock(self, time):
        """Time as the wave sees it: faster wherever the pitch is bent upwards."""
        hertz, depth = self.vibrato
        semitones = np.interp(time, *zip(*self.bend)) + depth * np.sin(2 * np.pi * hertz * time)
        return np.cumsum(2 ** (semitones / 12)) / RATE

    def ring(self, partials, pitch, age, clock):
        wave = np.zeros_like(age)
        for ratio, level, share in partials:
            if ratio * pitch < HIGHEST_PARTIAL:
                wave += level * dying(age, share * self.decay) * np.sin(2 * np.pi * ratio * pitch * clock)
        return wave


@dataclasses.dataclass(kw_only=True)
class Tone(Layer):
    """A bar, bell, skin or pipe, given by its partials."""

    partials: Sequence = ((1, 1, 1),)

    def wave(self, pitch, age, clock):
        return self.ring(self.partials, pitch, age, clock)


@dataclasses.dataclass(kw_only=True)
class String(Layer):
    """Plucked: harmonics with a node near the finger are weak, and high ones die early."""

    pluck: float
    damping: float

    def wave(self, pitch, age, clock):
        n = np.arange(1, STRING_HARMONICS + 1)
        levels = np.sin(np.pi * n * self.pluck) / n**1.6
        shares = 1 / (1 + self.damping * (n**1.5 - 1))
        return self.ring(zip(n, levels / np.linalg.norm(levels), shares), pitch, age, clock)


@dataclasses.dataclass(kw_only=True)
class Noise(Layer):
    """Breath, water, or the knock of a mallet. It is the same for every note."""

    centre: float
    octaves: float = 1

    def wave(self, pitch, age, clock):
        noise = band_noise(samples(clock[-1]) + 1, self.centre, self.octaves, seed=round(self.centre))
        return dying(age, self.decay) * np.interp(clock * RATE, np.arange(len(noise)), noise)


LAYERS = {"tone": Tone, "string": String, "noise": Noise}


def layer(kind, **settings):
    return LAYERS[kind](**settings)


def mix(clips):
    """Adds up (first sample, wave) pairs. A wave has a row for each channel."""
    total = np.zeros((0, 0))
    length = 0
    for start, wave in clips:
        end = start + wave.shape[1]
        length = max(length, end)
        if end > total.shape[1]:
            total = np.pad(total, ((0, len(wave) - len(total)), (0, fast_size(end) - total.shape[1])))
        total[:, start:end] += wave
    return total[:, :length]


@dataclasses.dataclass(kw_only=True)
class Track:
    instrument: Sequence[Layer]
    notes: str
    gain: float = 0
    pan: float = 0
    strum: float = 0
    loose: float = 0

    def play(self, strokes, time_of, seed):
        """Yields a stereo clip for every note. `time_of` turns a step into seconds."""
        angle = (self.pan + 1) * np.pi / 4
        sides = amplitude(self.gain) * np.array([np.cos(angle), np.sin(angle)])

        @functools.cache
        def note(pitch, held):
            return mix((0, part.play(pitch, held / RATE)[np.newaxis]) for part in self.instrument)

        chance = np.random.RandomState(seed)
        for stroke in strokes:
            start = time_of(stroke.step)
            held = samples(time_of(stroke.step + stroke.steps) - start)
            start += chance.uniform(0, self.loose)
            force = stroke.force * (chance.uniform(0.85, 1.1) if self.loose else 1)
            for index, pitch in enumerate(stroke.pitches):
                yield samples(start + index * self.strum), np.outer(force * sides, note(pitch, held))


@functools.cache
def room_echo(seed):
    """What one ear hears of the room after a click. It hands a mid-range note back at its own level."""
    time = timeline(max(decay for _, _, decay in ROOM_BANDS))
    echo = ramp(time - ROOM_DELAY, ROOM_DELAY) * sum(
        level * dying(time, decay) * band_noise(len(time), centre, 1.5, seed + centre)
        for centre, level, decay in ROOM_BANDS
    )
    hertz = np.fft.rfftfreq(len(echo), 1 / RATE)
    return echo / np.fft.rfft(echo)[(hertz > 300) & (hertz < 2000)].std()


def in_room(dry, wetness):
    """Convolves block by block, which is much quicker than one transform of a whole tune."""
    echoes = np.array([room_echo(seed) for seed in range(len(dry))])
    size = fast_size(2 * echoes.shape[1])
    block = size - echoes.shape[1]
    response = 1 + wetness * np.fft.rfft(echoes, size)
    return mix(
        (start, np.fft.irfft(response * np.fft.rfft(dry[:, start : start + block], size)))
        for start in range(0, dry.shape[1], block)
    )


def wrapped(wave, length):
    """Lays whatever rings on past `length` over the beginning."""
    whole_laps = np.pad(wave, ((0, 0), (0, -wave.shape[1] % length)))
    return whole_laps.reshape(len(wave), -1, length).sum(axis=1)


def trimmed(wave):
    height = np.abs(wave).max(axis=0)
    length = np.flatnonzero(height > height.max() * amplitude(INAUDIBLE))[-1]
    return wave[:, :length] * ramp(np.arange(length)[::-1], length / 8)


def loudest_moment(wave):
    window = samples(LOUDNESS_WINDOW)
    energy = np.cumsum(np.pad((wave**2).mean(axis=0), window))
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


@dataclasses.dataclass(kw_only=True)
class Sound:
    tracks: Sequence[Track]
    loudness: float
    step: float = 0.05
    swing: float = 0
    bar: int = 8
    room: float = 0.18
    loop: bool = False
    phrases: dict = dataclasses.field(default_factory=dict)

    def time_of(self, step):
        return self.step * (step + self.swing * (step % 2))

    def render(self):
        """Returns the left and right channel, within -1 to 1."""
        strokes, lengths = zip(*(score.read(track.notes, self.phrases, self.bar) for track in self.tracks))
        if self.loop and len(set(lengths)) > 1:
            raise ValueError(f"the tracks of a loop differ in their steps: {lengths}")
        dry = mix(clip for i, track in enumerate(self.tracks) for clip in track.play(strokes[i], self.time_of, seed=i))
        wave = in_room(dry, self.room)
        wave = wrapped(wave, samples(self.time_of(lengths[0]))) if self.loop else trimmed(wave)
        wave *= amplitude(self.loudness) / loudest_moment(wave)
        if np.abs(wave).max() > 1:
            raise ValueError(f"clips at a loudness of {self.loudness} dB")
        return wave
