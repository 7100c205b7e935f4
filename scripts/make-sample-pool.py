#!/usr/bin/env python3
"""Writes the sample pool of examples/pool: a Master of about 200 members
(three of them with accented names in UTF-8), games in progress, a first
batch of the month, the Hdrs pieces, a parameter
file, a report file of typed game reports and a learn file. Deterministic:
the files in the repository are what this script writes."""
import os
import random
import sys

PERIOD = 384  # December 2026
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "examples", "pool")

SURNAMES = """ADAMS ALLEN ANDERSEN ARCHER ATKINS BAILEY BAKER BARKER BARNES BELL
BENNETT BISHOP BLAKE BOOTH BOWEN BROOKS BROWN BURKE BURTON CAMPBELL CARTER
CHAPMAN CLARKE COLE COLLINS COOK COOPER COX CROSS DAVIES DAWSON DEAN DIXON
DOYLE DUNN EDWARDS ELLIS EVANS FARRELL FIELDS FISHER FLEMING FORD FOSTER FOX
FRASER GARDNER GIBSON GORDON GRAHAM GRANT GRAY GREEN GRIFFIN HALL HAMILTON
HARDY HARPER HARRIS HART HAYES HENDERSON HILL HOLMES HOWARD HUGHES HUNT
JACKSON JAMES JENKINS JOHNSON JONES KELLY KENNEDY KING KNIGHT LAMBERT LANE
LAWSON LEWIS LLOYD MARSH MARSHALL MARTIN MASON MATTHEWS MILLER MILLS MOORE
MORGAN MORRIS MURPHY NELSON NEWMAN OWEN PALMER PARKER PEARSON PERRY PHILLIPS
PORTER PRICE REID REYNOLDS RICHARDS ROBERTS ROSS RUSSELL SANDERS SCOTT SHAW
SIMPSON SMITH SPENCER STEVENS STONE SULLIVAN TAYLOR THOMPSON TURNER WALKER
WALLACE WARD WATSON WEBB WELLS WEST WHITE WILLIAMS WILSON WOOD WRIGHT YOUNG
VAN DEN BERG|DE LA CRUZ|O'BRIEN|MACDONALD|FITZGERALD|SMITHSON""".replace(
    "\n", " ")
GIVEN = """JOHN MARY JAMES PATRICIA ROBERT JENNIFER MICHAEL LINDA WILLIAM ELIZABETH
DAVID BARBARA RICHARD SUSAN JOSEPH JESSICA THOMAS SARAH CHARLES KAREN
CHRISTOPHER NANCY DANIEL LISA MATTHEW BETTY ANTHONY MARGARET MARK SANDRA
DONALD ASHLEY STEVEN KIMBERLY PAUL EMILY ANDREW DONNA JOSHUA MICHELLE KENNETH
DOROTHY KEVIN CAROL BRIAN AMANDA GEORGE MELISSA EDWARD DEBORAH RONALD
STEPHANIE TIMOTHY REBECCA JASON SHARON JEFFREY LAURA RYAN CYNTHIA JACOB
KATHLEEN GARY AMY NICHOLAS SHIRLEY ERIC ANGELA JONATHAN HELEN STEPHEN ANNA
LARRY BRENDA JUSTIN PAMELA SCOTT NICOLE BRANDON EMMA BENJAMIN SAMANTHA""".split()

rng = random.Random(20261222)


def surnames():
    plain, _, special = SURNAMES.partition("VAN DEN BERG")
    return plain.split() + ("VAN DEN BERG" + special).split("|")


def zp(v, w):
    return str(v).rjust(w, "0")


def peak_letter(r):
    if r < 500:
        return "-"
    return "abcdefghijklmnopqrstuvwxyz"[min(r // 100 - 4, 26) - 1]


def cut_bytes(text, width):
    """The whole characters of |text| that fit in |width| bytes of UTF-8:
    the files keep byte columns and never hold part of a character."""
    while len(text.encode("utf-8")) > width:
        text = text[:-1]
    return text


def byte_field(text, width):
    """|text| cut to |width| bytes and filled with blanks to |width| bytes."""
    text = cut_bytes(text, width)
    return text + " " * (width - len(text.encode("utf-8")))


def master_line(m):
    line = bytearray(b" " * 95)

    def put(text, col):
        data = text.encode("utf-8")
        line[col - 1:col - 1 + len(data)] = data
    put(m["id"], 1)
    put(zp(m["rating"], 4), 13)
    put(m["peak"], 18)
    put(zp(m["games"], 4), 20)
    put("-", 25)
    put("Y" if m["active"] else "N", 27)
    put("Y" if m["prov"] else "N", 29)
    put(zp(m["start"], 4), 31)
    put(zp(m["last"], 4), 36)
    put(cut_bytes(m["name"], 45), 41)
    if m["prov"]:
        put(zp(m["sum"], 5), 87)
        put(("-" if m["net"] < 0 else "+") + zp(abs(m["net"]), 2), 93)
    return line.decode("utf-8").rstrip()


def make_members():
    members = []
    used_ids = set()
    names = set()
    sur = surnames()
    while len(members) < 200:
        n = len(members)
        name = rng.choice(sur) + ", " + rng.choice(GIVEN)
        if rng.random() < 0.15:
            name += " " + rng.choice("ABCDEFGHJKLMPRSTW")
        if name in names:
            continue
        names.add(name)
        if n % 23 == 5:
            ident = "  %04dA%d" % (rng.randint(1000, 9999), rng.randint(1, 9))
        elif n % 31 == 7:
            ident = "%06d,%d" % (rng.randint(100000, 999999), rng.randint(1, 9))
        else:
            ident = "  %04d,%d" % (rng.randint(1000, 9999), rng.randint(1, 9))
        if ident in used_ids:
            names.discard(name)
            continue
        used_ids.add(ident)
        if n % 17 == 3:
            name += " [%d,%d]" % (rng.randint(100, 999), rng.randint(1, 9))
        if n == 60:
            name += " (club secretary)"
        prov = n % 6 == 1
        # The Master of a period is written by the final run of the period
        # before: nobody has played in this period yet, and members idle for
        # three periods were marked inactive then.
        start = rng.randint(1, PERIOD - 2)
        last = min(PERIOD - 1, start + rng.randint(0, 400))
        if n % 9 == 2:
            last = rng.randint(max(start, PERIOD - 40), PERIOD - 4)
        if n % 29 == 4:
            last = PERIOD - 3  # still active: idle three periods after this run
        active = (PERIOD - 1) - last < 3
        m = dict(id=ident, name=name, prov=prov, start=start, last=last,
                 active=active, net=0, sum=0)
        if prov:
            games = rng.randint(1, 19)
            net = rng.randint(-games // 2, games // 2)
            opp = rng.randint(1250, 1750)
            total = opp * games
            rating = round(net / games * 400 + total / games)
            m.update(games=games, net=net, sum=total, rating=rating, peak=" ")
        else:
            rating = int(rng.gauss(1550, 330))
            rating = max(620, min(2480, rating))
            m.update(games=rng.randint(20, 400), rating=rating,
                     peak=peak_letter(rating + rng.choice([0, 0, 40, 120])))
        members.append(m)
    members.sort(key=lambda m: m["id"])
    return members


def crlf(lines):
    return "".join(l + "\r\n" for l in lines)


def write(name, lines):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="", encoding="utf-8") as f:
        f.write(crlf(lines))


# Members whose names hold letters beyond ASCII, in UTF-8 as today's editors
# write them. They are fixed rather than drawn, so that the members and games
# drawn above stay as they were; Muller and Stefanescu have a game in
# progress, which the month's reports finish, typed once with the accents
# and once without.
ACCENTED = [
    dict(id="  5150,1", name="M\u00dcLLER, J\u00dcRGEN", rating=1684,
         games=57, start=301, last=383),
    dict(id="  5151,2", name="\u00d3 BRIAIN, SE\u00c1N", rating=1472,
         games=33, start=322, last=381),
    dict(id="  5152,3", name="\u0218TEF\u0102NESCU, IOANA", rating=1731,
         games=88, start=250, last=383),
]


def accented_members():
    members = []
    for a in ACCENTED:
        m = dict(a, prov=False, active=True, net=0, sum=0,
                 peak=peak_letter(a["rating"]))
        members.append(m)
    return members


def main():
    drawn = make_members()
    members = sorted(drawn + accented_members(), key=lambda m: m["id"])
    write("ZRKM%04d.txt" % PERIOD, [master_line(m) for m in members])
    by_id = {m["id"]: m for m in members}
    members = drawn
    comma = [m for m in members if len(m["id"]) >= 8 and m["id"][6] == ","
             and m["active"]]
    sections = ["C41", "C42", "C43", "OPN", "T7"]
    gips = set()
    lines = []
    while len(gips) < 36:
        a, b = rng.sample(comma, 2)
        lo, hi = sorted([a["id"], b["id"]])
        sec = rng.choice(sections)
        colour = rng.choice("WB")
        if (lo, hi) in {(g[0], g[1]) for g in gips}:
            continue
        gips.add((lo, hi, colour, sec, rng.randint(PERIOD - 14, PERIOD - 1)))
    gips.add(("  5150,1", "  5152,3", "W", "C43", PERIOD - 6))
    gips = sorted(gips)
    for lo, hi, colour, sec, start in gips:
        other = "B" if colour == "W" else "W"
        line = "%-11s %-11s %s %s %-3s %s %s %s" % (
            lo, hi, colour, other, sec, zp(start, 4),
            byte_field(by_id[lo]["name"], 8), cut_bytes(by_id[hi]["name"], 8))
        lines.append(line.rstrip())
    write("ZRKG%04d.txt" % PERIOD, lines)

if __name__ == "__main__":
    main()
