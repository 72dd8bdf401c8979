"""Every [sound."NAME"] of a recipe under content/sounds/ is played into the file sounds/NAME."""

import io
import json
import subprocess
import tomllib
import wave

import numpy as np

import synth
from job import Job

# Writing to a file, not a pipe, lets lame add the tag without which an MP3 starts late and loops
# with a gap.
LAME = ("lame", "--quiet", "--noreplaygain", "-V", "3", "-")


def sound(recipe, instruments):
    def track(instrument, **settings):
        return synth.Track(instrument=[synth.layer(**layer) for layer in instruments[instrument]], **settings)

    return synth.Sound(**recipe | {"tracks": [track(**settings) for settings in recipe["tracks"]]})


def wav_bytes(channels):
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setnchannels(len(channels))
        file.setsampwidth(2)
        file.setframerate(synth.RATE)
        file.writeframes(np.round(channels.T * 32767).astype(np.int16).tobytes())
    return data.getvalue()


def save(channels, path):
    if path.suffix == ".mp3":
        subprocess.run([*LAME, path], input=wav_bytes(channels), check=True)
    else:
        path.write_bytes(wav_bytes(channels))


def sound_job(name, recipe, instruments):
    def run(assets):
        try:
            save(sound(recipe, instruments).render(), assets / name)
        except Exception as error:
            error.add_note(f"while cooking {name}")
            raise

    played = [instruments.get(track["instrument"]) for track in recipe["tracks"]]
    return Job((name,), json.dumps([recipe, played]).encode(), run)


def jobs(content):
    sources = [tomllib.loads(path.read_text("utf-8")) for path in sorted((content / "sounds").glob("*.toml"))]
    instruments = {name: layers for source in sources for name, layers in source.get("instrument", {}).items()}
    for source in sources:
        for name, recipe in source.get("sound", {}).items():
            yield sound_job(f"sounds/{name}", recipe, instruments)
