#!/usr/bin/python3
"""usage: cook.py CONTENT ASSETS

Turns the sources under CONTENT into the files that the game loads. Only what changed is made
again, and a cooked file whose source is gone is removed.
"""

import collections
import concurrent.futures
import hashlib
import json
import os
import pathlib
import sys

import copies
import effects
import fonts
import pictures
import sounds

# Each offers jobs(content), which yields the work for one kind of content.
KINDS = (copies, effects, fonts, pictures, sounds)

LEDGER = ".cooked.json"

# Tools that only look at what has been cooked, and so change nothing that is made.
VIEWERS = ("contact_sheet.py", "level_sheet.py")


def fingerprinted_jobs(content):
    """Yields every job with a digest of its recipe and of the code that cooks it."""
    modules = sorted(pathlib.Path(__file__).parent.glob("*.py"))
    code = b"".join(path.read_bytes() for path in modules if path.name not in VIEWERS)
    for kind in KINDS:
        for job in kind.jobs(content):
            yield job, hashlib.sha256(code + job.recipe).hexdigest()


def cook(content, assets):
    work = list(fingerprinted_jobs(content))
    outputs = collections.Counter(name for job, _ in work for name in job.outputs)
    if twice := [name for name, count in outputs.items() if count > 1]:
        sys.exit(f"cook: made by more than one source: {', '.join(twice)}")

    ledger = assets / LEDGER
    before = json.loads(ledger.read_text()) if ledger.exists() else {}
    for name in before.keys() - outputs.keys():
        (assets / name).unlink(missing_ok=True)
    for name in outputs:
        (assets / name).parent.mkdir(parents=True, exist_ok=True)

    def is_fresh(job, digest):
        return all(before.get(name) == digest and (assets / name).exists() for name in job.outputs)

    stale = [job for job, digest in work if not is_fresh(job, digest)]
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda job: job.run(assets), stale))
    ledger.write_text(json.dumps({name: digest for job, digest in work for name in job.outputs}))
    print(f"cook: {len(stale)} of {len(work)} jobs run")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    cook(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
