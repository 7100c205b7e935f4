#!/usr/bin/env python3
"""Writes a year of earlier Master files (periods 0372 to 0383) into
examples/pool, derived from the sample pool's ZRKM0384.txt alone, so that the
published pages show real rating histories.

Walking back from December 2026, each member's rating, games count, last
date and flags are undone period by period: members join in the period after
their start date, members with 20 games or more were provisional while they
had fewer, members go inactive three periods after their last game, and a
few former members who have since left the pool appear in the early months.
Every member's path comes from a random generator seeded with its ID, so the
files are the same on every run and a member added to ZRKM0384.txt changes
no other member's history. IDs and names are copied byte for byte.

    scripts/make-sample-history.py [POOL_FOLDER]
"""
import os
import random
import sys

LAST = 384            # the Master the history is derived from
FIRST = 372           # the oldest Master written
PROVISIONAL_GAMES = 20
POOL = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "examples", "pool")

# Members who left the pool during the year: ID, name, rating, games, start
# date, and the last period whose Master still holds them.
FORMER = [
    (b"  9401,2", b"HOLLOWAY, PETER", 1612, 88, 240, 374),
    (b"  9417,5", b"QUINN, BEATRICE", 1388, 41, 301, 376),
    (b"  9433,1", b"ROWE, GERALD [912,4]", 1745, 152, 150, 378),
    (b"  9468,8", b"SUTTON, MAVIS", 1290, 14, 366, 373),
    (b"  9482,3", b"TEMPLE, ARTHUR", 1904, 230, 96, 380),
]


class Record:
    """One member's columns in one Master."""

    def __init__(self, ident, name, rating, peak, games, active, provisional,
                 start, last, prov_sum=0, net=0):
        self.ident, self.name = ident, name
        self.rating, self.peak, self.games = rating, peak, games
        self.active, self.provisional = active, provisional
        self.start, self.last = start, last
        self.prov_sum, self.net = prov_sum, net

    def line(self):
        out = bytearray(b" " * 95)
        out[0:11] = self.ident[:11].ljust(11)
        out[12:16] = b"%04d" % self.rating
        out[17:18] = self.peak
        out[19:23] = b"%04d" % self.games
        out[24:25] = b"-"
        out[26:27] = b"Y" if self.active else b"N"
        out[28:29] = b"Y" if self.provisional else b"N"
        out[30:34] = b"%04d" % self.start
        out[35:39] = b"%04d" % self.last
        name = self.name[:45]
        out[40:40 + len(name)] = name
        if self.provisional:
            out[86:91] = b"%05d" % self.prov_sum
            out[92:95] = (b"-" if self.net < 0 else b"+") + b"%02d" % abs(self.net)
        return bytes(out).rstrip(b" ")


def field(line, first, last):
    return line[first - 1:last].rstrip(b" ")


def number(text):
    try:
        return int(text.strip() or b"0")
    except ValueError:
        return 0


def read_master(path):
    members = []
    with open(path, "rb") as f:
        for raw in f.read().split(b"\n"):
            line = raw.rstrip(b"\r")
            if len(line) < 40:
                continue
            members.append(Record(
                field(line, 1, 12), field(line, 41, 85), number(field(line, 13, 17)),
                line[17:18], number(field(line, 20, 24)), line[26:27] == b"Y",
                line[28:29] == b"Y", number(field(line, 31, 35)),
                number(field(line, 36, 40)), number(field(line, 87, 92)),
                number(field(line, 93, 95))))
    return members


def band_top(peak):
    """The highest rating the peak letter allows, or None for no letter."""
    if not peak or not b"a" <= peak <= b"z":
        return None
    band = peak[0] - ord("a") + 1
    return 9999 if band == 26 else (band + 4) * 100 + 99


def provisional_fields(rating, games, rng):
    if games <= 0:
        return 0, 0
    net = max(-games, min(games, round(games * (rating - 1500) / 900 + rng.uniform(-1, 1))))
    net = max(-99, min(99, net))
    return max(0, min(65000, round(rating * games - 400 * net))), net


def history_of(member, rng):
    """The member's records of the Masters FIRST..LAST-1, newest first; a
    period before the member joined gives None."""
    records = {}
    later = member
    top = band_top(member.peak)
    # Periods of play: the last date, and some of the periods before it.
    played = {member.last} if member.last < LAST else set()
    for p in range(max(member.start, FIRST - 1), min(member.last, LAST)):
        if rng.random() < 0.45:
            played.add(p)
    for p in range(LAST - 1, FIRST - 1, -1):
        if p <= member.start:  # set up in its start period, listed after it
            break
        games, rating = later.games, later.rating
        if p in played and games > 0:  # the run of period p rated these games
            count = min(games, rng.randint(1, 3))
            games -= count
            swing = 30 if later.provisional else 14
            rating -= sum(rng.randint(-swing, swing) + rng.choice((0, 2)) for _ in range(count))
        provisional = later.provisional or games < PROVISIONAL_GAMES
        rating = max(400, min(2900, rating))
        if not provisional and top is not None:
            rating = min(rating, top)
        last = max([q for q in played if q < p] or [min(member.last, member.start)])
        peak = member.peak if not provisional or member.provisional else b" "
        prov_sum, net = (provisional_fields(rating, games, rng) if provisional
                         else (0, 0))
        if provisional and later.provisional and later is not member:
            net = max(-99, min(99, later.net - rng.choice((-1, 0, 1))))
        record = Record(member.ident, member.name, rating, peak, games,
                        (p - 1) - last < 3, provisional, member.start, last,
                        prov_sum, net)
        records[p] = record
        later = record
    return records


def former_history(entry, rng):
    ident, name, rating, games, start, leaves = entry
    records = {}
    for p in range(FIRST, leaves + 1):
        played = rng.random() < 0.5
        if played:
            count = rng.randint(1, 3)
            games += count
            rating += sum(rng.randint(-14, 14) for _ in range(count))
        last = p - 1 if played else min(p - 2, start + 1)
        records[p] = Record(ident, name, rating, b"%c" % (ord("a") + (rating // 100) - 4),
                            games, (p - 1) - last < 3, games < PROVISIONAL_GAMES,
                            start, last, *provisional_fields(rating, games, rng))
    return records


def main():
    members = read_master(os.path.join(POOL, "ZRKM%04d.txt" % LAST))
    known = {m.ident for m in members}
    periods = {p: [] for p in range(FIRST, LAST)}
    for member in members:
        rng = random.Random(b"sample-history " + member.ident)
        for p, record in history_of(member, rng).items():
            periods[p].append(record)
    for entry in FORMER:
        if entry[0] in known:
            continue
        rng = random.Random(b"sample-history " + entry[0])
        for p, record in former_history(entry, rng).items():
            periods[p].append(record)
    for p, records in periods.items():
        records.sort(key=lambda r: r.ident)
        with open(os.path.join(POOL, "ZRKM%04d.txt" % p), "wb") as f:
            f.write(b"".join(r.line() + b"\r\n" for r in records))
        print("ZRKM%04d.txt: %d members" % (p, len(records)))


if __name__ == "__main__":
    main()
