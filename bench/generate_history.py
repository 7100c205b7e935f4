#!/usr/bin/env python3
"""Writes a folder of Master files for timing ZRKWeb: PERIODS periods ending
with a full pool (5000 members at scale 1), members joining and leaving over
the years, ratings on a random walk, provisional members turning
established, and the newest period's games in progress. The same seed gives
the same folder.

    bench/generate_history.py --out DIR [--scale 1/10|1/2|1] [--periods 120]
                              [--seed N]
"""
import argparse
import os
import random
from fractions import Fraction

MEMBERS = 5000
GIPS = 3000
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
        self.rate = rng.uniform(0.15, 0.8)  # how often the member plays

    def play(self, rng, period):
        if rng.random() >= self.rate:
            return
        n = rng.randint(1, 4)
        self.games += n
        self.rating = max(200, min(2900, self.rating + sum(rng.randint(-16, 17) for _ in range(n))))
        self.net = max(-99, min(99, self.net + rng.randint(-n, n)))
        self.last = period - 1

    def line(self, period):
        provisional = self.games < 20
        return line(self.ident, self.rating, self.games, (period - 1) - self.last < 3,
                    provisional, self.joins - 1, max(self.last, self.joins - 1),
                    self.name, self.net if provisional else 0)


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
    total = 0
    for period in range(first, 401):
        present = [m for m in members if m.joins <= period <= m.leaves]
        for m in present:
            m.play(rng, period)
        data = b"".join(m.line(period) + b"\r\n" for m in present)
        total += len(data)
        with open(os.path.join(args.out, "ZRKM%04d.txt" % period), "wb") as f:
            f.write(data)
    newest = [m for m in members if m.leaves == 400]
    games = []
    for _ in range(GIPS * final // MEMBERS):
        a, b = rng.sample(newest, 2)
        a, b = sorted((a, b), key=lambda m: m.ident)
        colours = rng.choice(("W B", "B W"))
        games.append("%-11s %-11s %s C%02d %04d %-8s %s" % (
            a.ident, b.ident, colours, rng.randint(1, 60), rng.randint(390, 399),
            a.name[:8], b.name[:8]))
    games.sort()
    with open(os.path.join(args.out, "ZRKG0400.txt"), "wb") as f:
        f.write("".join(g.rstrip() + "\r\n" for g in games).encode())
    with open(os.path.join(args.out, "pool.txt"), "w") as f:
        f.write("members = %d\nperiods = %d\nmaster_bytes = %d\ngip = %d\n"
                % (len(newest), periods, total, len(games)))


if __name__ == "__main__":
    main()
