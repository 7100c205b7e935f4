#!/usr/bin/env python3
"""Writes a folder of Master files for timing ZRKWeb: PERIODS periods ending
with a full pool (5000 members at scale 1), members joining and leaving over
the years, provisional members turning established, the ledger of rated
games between each two Masters (1000 games a period at scale 1, in four
batches, each game moving both ratings, so that the next Master holds what
the ledger's last games left), and the newest period's games in progress.
The same seed gives the same folder.

    bench/generate_history.py --out DIR [--scale 1/10|1/2|1] [--periods 120]
                              [--seed N]
"""
import argparse
import os
import random
from fractions import Fraction

MEMBERS = 5000
GIPS = 3000
GAMES = 1000  # rated games a period
BATCHES = 4
SECTIONS = ("C41", "C42", "OPN", "T7", "CUP")
SURNAMES = ("SMITH JONES TAYLOR BROWN WILLIAMS WILSON JOHNSON DAVIES ROBINSON "
            "WRIGHT THOMPSON EVANS WALKER WHITE ROBERTS GREEN HALL WOOD JACKSON "
            "CLARKE MULLER OBRIEN NOWAK KOWALSKI GARCIA MARTIN DUBOIS ROSSI").split()
TOWNS = ("NORTHAMPTON MIDDLESBROUGH WOLVERHAMPTON PETERBOROUGH HUDDERSFIELD "
         "KIDDERMINSTER SCARBOROUGH WESTMINSTER").split()
GIVEN = ("JOHN MARY JAMES PATRICIA ROBERT JENNIFER MICHAEL LINDA WILLIAM "
         "ELIZABETH DAVID BARBARA RICHARD SUSAN JOSEPH JESSICA THOMAS SARAH").split()


def line(ident, rating, games, active, provisional, start, last, name, net=0):
    out = bytearray(b" " * 95)
    out[0:11] = ident.ljust(11).encode()
    out[12:16] = b"%04d" % rating
    out[17:18] = b" " if provisional else bytes([ord("a") + max(0, min(25, rating // 100 - 5))])
    out[19:23] = b"%04d" % games
    out[24:25] = b"-"
    out[26:27] = b"Y" if active else b"N"
    out[28:29] = b"Y" if provisional else b"N"
    out[30:34] = b"%04d" % start
    out[35:39] = b"%04d" % last
    name = name.encode()[:45]
    out[40:40 + len(name)] = name
    if provisional:
        total = max(0, min(65000, rating * games - 400 * net))
        out[86:91] = b"%05d" % total
        out[92:95] = (b"-" if net < 0 else b"+") + b"%02d" % abs(net)
    return bytes(out).rstrip(b" ")


class Member:
    def __init__(self, rng, ident, joins, leaves):
        self.ident, self.joins, self.leaves = ident, joins, leaves
        self.name = "%s, %s %s (%s CHESS CLUB)" % (
            rng.choice(SURNAMES), rng.choice(GIVEN), rng.choice(GIVEN),
            rng.choice(TOWNS))
        self.rating = rng.randint(900, 2100)
        self.games = 0
        self.last = joins - 1
        self.net = 0

    def play(self, period, score, change):
        """One rated game of |period|; gives the rating before it."""
        before = self.rating
        self.rating = max(200, min(2900, self.rating + change))
        self.games += 1
        if self.games < 20:
            self.net = max(-99, min(99, self.net + score))
        self.last = period
        return before

    def line(self, period):
        provisional = self.games < 20
        return line(self.ident, self.rating, self.games, (period - 1) - self.last < 3,
                    provisional, self.joins - 1, max(self.last, self.joins - 1),
                    self.name, self.net if provisional else 0)


def ledger_side(out, block, ident, before, after, games, provisional):
    out[block - 1:block + 10] = ident.ljust(11).encode()
    for value, column in ((before, block + 12), (after, block + 19), (games, block + 26)):
        out[column - 1:column + 5] = b"%6d" % value
    out[block + 32:block + 33] = b"Y" if provisional else b"N"


def ledger_line(batch, section, result, forfeit, white, black):
    """|white| and |black|: (member, rating before)."""
    out = bytearray(b" " * 172)
    out[0:2] = b"%02d" % batch
    out[3:3 + len(section)] = section.encode()
    out[7:8] = b"%d" % result
    out[9:10] = b"Y" if forfeit else b"N"
    for (m, before), block, name in ((white, 12, 82), (black, 47, 128)):
        ledger_side(out, block, m.ident, before, m.rating, m.games, m.games < 20)
        encoded = m.name.encode()[:45]
        out[name - 1:name - 1 + len(encoded)] = encoded
    return bytes(out).rstrip(b" ")


def play_period(rng, period, players, count):
    """|count| rated games of |period| among |players|, in ledger order."""
    lines = []
    for k in range(count):
        white, black = rng.sample(players, 2)
        result = rng.choice((1, 1, 2, 3, 3))
        score = {1: 1, 2: 0, 3: -1}[result]
        change = rng.randint(0, 16) * score + rng.randint(-2, 2)
        w = white.play(period, score, change)
        b = black.play(period, -score, -change)
        lines.append(ledger_line(1 + k * BATCHES // count, rng.choice(SECTIONS),
                                 result, rng.random() < 0.02, (white, w), (black, b)))
    return lines


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--scale", default="1")
    ap.add_argument("--periods", type=int, default=120)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    rng = random.Random(args.seed)
    final = int(MEMBERS * Fraction(args.scale))
    periods = args.periods
    first = 400 - periods + 1  # the newest period is 0400
    idents = rng.sample(range(100000, 999999), final + final // 8)
    members = []
    for k, number in enumerate(idents):
        ident = "%06d,%d" % (number // 10, number % 10)
        if k < final * 7 // 10:
            members.append(Member(rng, ident, first, 400))
        elif k < final:
            members.append(Member(rng, ident, rng.randint(first + 1, 400), 400))
        else:
            members.append(Member(rng, ident, first, rng.randint(first, 399)))
    members.sort(key=lambda m: m.ident)
    os.makedirs(args.out, exist_ok=True)
    total = ledger_total = 0
    games = int(GAMES * Fraction(args.scale))
    for period in range(first, 401):
        present = [m for m in members if m.joins <= period <= m.leaves]
        if period > first:
            # The games of the period before, among its members who are
            # still members now.
            players = [m for m in present if m.joins < period]
            data = b"".join(l + b"\r\n" for l in play_period(rng, period - 1, players, games))
            ledger_total += len(data)
            with open(os.path.join(args.out, "ZRKR%04d.txt" % (period - 1)), "wb") as f:
                f.write(data)
        data = b"".join(m.line(period) + b"\r\n" for m in present)
        total += len(data)
        with open(os.path.join(args.out, "ZRKM%04d.txt" % period), "wb") as f:
            f.write(data)
    newest = [m for m in members if m.leaves == 400]
    gips = []
    for _ in range(GIPS * final // MEMBERS):
        a, b = rng.sample(newest, 2)
        a, b = sorted((a, b), key=lambda m: m.ident)
        colours = rng.choice(("W B", "B W"))
        gips.append("%-11s %-11s %s C%02d %04d %-8s %s" % (
            a.ident, b.ident, colours, rng.randint(1, 60), rng.randint(390, 399),
            a.name[:8], b.name[:8]))
    gips.sort()
    with open(os.path.join(args.out, "ZRKG0400.txt"), "wb") as f:
        f.write("".join(g.rstrip() + "\r\n" for g in gips).encode())
    with open(os.path.join(args.out, "pool.txt"), "w") as f:
        f.write("members = %d\nperiods = %d\nmaster_bytes = %d\ngip = %d\n"
                "ledgers = %d\nledger_bytes = %d\npages = %d\n"
                % (len(newest), periods, total, len(gips), periods - 1, ledger_total,
                   len(members)))


if __name__ == "__main__":
    main()
