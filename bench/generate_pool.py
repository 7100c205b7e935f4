#!/usr/bin/env python3
"""Writes the benchmark pools: one month of a rating pool at (a fraction of)
its capacity, deterministic from --seed.

  generate_pool.py --out DIR [--scale 1/10|1/2|1] [--seed N] [--period P]

DIR/main     the working folder of ZRKMain and ZRKUtil: ZRKCtrl.txt (period P,
             batch B, run type T), the Master ZRKM<P>.txt close to 5000
             members, the games in progress ZRKG<P>.txt, the batches
             <MON>01.txt .. <MON>0B.txt with the month's 1000 rated games,
             game starts and set-ups, and the Hdrs pieces.
DIR/prep     the working folder of ZRKPrep: a Master of 16000 members,
             ZRKParm.txt, ZRKCtrl.txt, a learn file and reports.txt, whose
             reported names all have a misspelt first word, so that neither
             the learn table, the exact key nor the word scoring settles them
             and every name goes through the full similarity scoring.
DIR/answers  what the ratings officer types, one file per timed run.
DIR/pool.txt the counts of what was written (key = value).

Every transaction is valid: a transaction run and a final run finish
without batch errors. The script checks the rules that make it so before it
writes anything and stops with a message if one is broken.
"""
import argparse
import os
import random
import sys

MAX_MEMBERS = 5000      # member table of ZRKMain
MAX_GIP = 5000          # GIP table
MAX_RATED = 1000        # transaction table of a final run
MAX_BATCH_LINES = 999   # batch line list of the batch being worked
MAX_PREP_MEMBERS = 16000
MAX_REPORT_LINES = 1000

MONTHS = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC"
MIXED_MONTHS = "JanFebMarAprMayJunJulAugSepOctNovDec"

COMMON_SURNAMES = """ADAMS ALLEN ANDERSEN ARCHER ATKINS BAILEY BAKER BARKER
BARNES BELL BENNETT BISHOP BLAKE BOOTH BOWEN BROOKS BROWN BURKE BURTON CAMPBELL
CARTER CHAPMAN CLARKE COLE COLLINS COOK COOPER COX CROSS DAVIES DAWSON DEAN
DIXON DOYLE DUNN EDWARDS ELLIS EVANS FARRELL FIELDS FISHER FLEMING FORD FOSTER
FOX FRASER GARDNER GIBSON GORDON GRAHAM GRANT GRAY GREEN GRIFFIN HALL HAMILTON
HARDY HARPER HARRIS HART HAYES HENDERSON HILL HOLMES HOWARD HUGHES HUNT JACKSON
JAMES JENKINS JOHNSON JONES KELLY KENNEDY KING KNIGHT LAMBERT LANE LAWSON LEWIS
LLOYD MARSH MARSHALL MARTIN MASON MATTHEWS MILLER MILLS MOORE MORGAN MORRIS
MURPHY NELSON NEWMAN OWEN PALMER PARKER PEARSON PERRY PHILLIPS PORTER PRICE
REID REYNOLDS RICHARDS ROBERTS ROSS RUSSELL SANDERS SCOTT SHAW SIMPSON SMITH
SPENCER STEVENS STONE SULLIVAN TAYLOR THOMPSON TURNER WALKER WALLACE WARD
WATSON WEBB WELLS WEST WHITE WILLIAMS WILSON WOOD WRIGHT YOUNG O'BRIEN
MACDONALD FITZGERALD SMITHSON""".split()
PARTICLE_SURNAMES = ["VAN DEN BERG", "DE LA CRUZ", "VAN DER MEER", "DE VRIES",
                     "DI MAURO"]
SYLLABLE_START = """AL BAR BER BRO CAR COR DAL DEN FAR FEN GAR GOL HAL HAR KEL
KIR LAN LIN MAR MOR NOR PAR PEN RAD REN SAL SOR TAL THOR VAL WAL WIN""".split()
SYLLABLE_MID = ["", "A", "E", "I", "O", "EN", "ER", "IN", "AN", "OL"]
SYLLABLE_END = """SON SEN TON LEY MAN BY FORD WELL SKI OVA ING ER ES LAND WOOD
STROM BERG HOLT RIDGE WICK""".split()
GIVEN = """JOHN MARY JAMES PATRICIA ROBERT JENNIFER MICHAEL LINDA WILLIAM
ELIZABETH DAVID BARBARA RICHARD SUSAN JOSEPH JESSICA THOMAS SARAH CHARLES KAREN
CHRISTOPHER NANCY DANIEL LISA MATTHEW BETTY ANTHONY MARGARET MARK SANDRA DONALD
ASHLEY STEVEN KIMBERLY PAUL EMILY ANDREW DONNA JOSHUA MICHELLE KENNETH DOROTHY
KEVIN CAROL BRIAN AMANDA GEORGE MELISSA EDWARD DEBORAH RONALD STEPHANIE TIMOTHY
REBECCA JASON SHARON JEFFREY LAURA RYAN CYNTHIA JACOB KATHLEEN GARY AMY NICHOLAS
SHIRLEY ERIC ANGELA JONATHAN HELEN STEPHEN ANNA LARRY BRENDA JUSTIN PAMELA
SCOTT NICOLE BRANDON EMMA BENJAMIN SAMANTHA OLIVIA HAROLD""".split()
INITIALS = "ABCDEFGHJKLMPRSTW"
SECTIONS3 = ["C%02d" % n for n in range(10, 100)] + ["OPN", "XMS", "CUP", "JNR"]
SECTIONS2 = ["T7", "Q1", "W3"]
OTB_SECTIONS = ["OPN", "RAP", "BLZ", "CLB", "LG1", "LG2"]


class PoolError(Exception):
    pass


def check(condition, message):
    if not condition:
        raise PoolError(message)


# ---------------------------------------------------------------- formats --

def zero_pad(value, width):
    text = str(value)
    return "*" * width if len(text) > width else text.rjust(width, "0")


def put(line, col, text):
    for i, c in enumerate(text):
        line[col - 1 + i] = c


def blanks(n):
    return [" "] * n


def separator_pos(ident):
    for i in range(2, len(ident) + 1):
        c = ident[i - 1]
        if "A" <= c <= "Z" and i < len(ident) and ident[i - 2].isdigit() \
                and ident[i].isdigit():
            return i
    return 0


def align_id(ident):
    """The canonical form of a member ID (separator in position 7)."""
    if ident.endswith(" "):
        ident = ident.rstrip(" ")
    if len(ident) >= 8 and ident[6] == ",":
        return ident
    if len(ident) >= 8 and ident[5].isdigit() and ident[7].isdigit() \
            and "A" <= ident[6] <= "Z":
        return ident
    if ident and ident[0] != " " and not ident[0].isdigit():
        return ident

    def sep(text):
        pos = text.find(",") + 1
        return pos if pos else separator_pos(text)
    pos = sep(ident)
    if pos == 0:
        return ident.lstrip(" ")
    while pos < 7:
        ident = (" " + ident)[:11]
        pos = sep(ident)
    while pos > 7:
        ident = ident[1:]
        pos = sep(ident)
    return ident.rstrip(" ")


def peak_letter(rating, current="-"):
    if rating < 500:
        return current
    letter = "abcdefghijklmnopqrstuvwxyz"[min(rating // 100 - 4, 26) - 1]
    return letter if letter > current else current


def name_without_id2(name):
    cut = name.find(" [")
    return name if cut < 0 else name[:cut]


def name_key(name):
    """A name as the preparation program compares it."""
    cut = name.find(" [")
    if cut >= 0:
        name = name[:cut]
    name = name.replace(",", " ", 1).upper()
    name = "".join(c for c in name if c == " " or c.isdigit() or
                   "A" <= c <= "Z")
    return " ".join(name.split())


def master_line(m):
    line = blanks(95)
    put(line, 1, m["id"][:11])
    put(line, 13, zero_pad(m["rating"], 4))
    put(line, 18, m["peak"])
    put(line, 20, zero_pad(m["games"], 4))
    put(line, 25, "-")
    put(line, 27, "Y" if m["active"] else "N")
    put(line, 29, "Y" if m["prov"] else "N")
    put(line, 31, zero_pad(m["start"], 4))
    put(line, 36, zero_pad(m["last"], 4))
    put(line, 41, m["name"][:45])
    if m["prov"]:
        put(line, 87, zero_pad(m["sum"], 5))
        put(line, 93, ("-" if m["net"] < 0 else "+") +
            zero_pad(abs(m["net"]), 2))
    return "".join(line).rstrip()


def gip_line(g, by_id):
    line = blanks(95)
    put(line, 1, g["lo"])
    put(line, 13, g["hi"])
    put(line, 25, g["colour_lo"])
    put(line, 27, "B" if g["colour_lo"] == "W" else "W")
    put(line, 29, g["section"])
    put(line, 33, zero_pad(g["start"], 4))
    put(line, 38, by_id[g["lo"]]["name"][:8])
    put(line, 47, by_id[g["hi"]]["name"][:8])
    return "".join(line).rstrip()


def batch_line(tag, ident, field="", forfeit=" ", rating=None, name="",
               pad_to_60=True):
    """One transaction line: tag "P1:" etc., ID in 5-15, result, number of
    earlier games or section in 17-19, forfeit mark in 20, rating in 21-24,
    name from 26."""
    line = blanks(71)
    put(line, 1, tag)
    put(line, 5, ident[:11])
    put(line, 17, field[:3])
    put(line, 20, forfeit)
    if rating is not None:
        put(line, 21, str(rating).rjust(4))
    put(line, 26, name[:45])
    text = "".join(line).rstrip()
    return text.ljust(60) if pad_to_60 and len(text) <= 60 else text


def month_text(period):
    year, month = year_month(period)
    return "%s-%02d" % (MIXED_MONTHS[3 * month - 3:3 * month], year % 100)


def year_month(period):
    return 1995 + (period - 1) // 12, (period - 1) % 12 + 1


def batch_name(period, number):
    month = period % 12 or 12
    return MONTHS[3 * month - 3:3 * month] + zero_pad(number, 2)


def date_text(period, day):
    year, month = year_month(period)
    return "%2d-%s-%02d" % (day, MIXED_MONTHS[3 * month - 3:3 * month],
                           year % 100)


def control_file(period, batch, run_type, history):
    """The control file as the rating program writes it."""
    lines = ["", "File: ZRKCtrl.txt", "",
             "PROGRAM ZRKMAIN CONTROL FILE - default setting for next run",
             " (data following asterisk lines may be changed and effects "
             "the next run)", "",
             "* Run type (T=Transaction; F=Final; A=Advance Period)", "",
             run_type, "",
             "* Input period (" + month_text(period) + ")", "",
             zero_pad(period, 4), "",
             "* Next batch (" + batch_name(period, batch) + ")", "",
             zero_pad(batch, 2), "",
             "RUN INFORMATION AND HISTORY", "",
             " (contents of the following lines do not effect a run)", ""]
    if batch > 1:
        lines.append(batch_name(period, batch - 1) +
                     ".txt       = name of last batch file")
    lines += [batch_name(period, batch) + ".txt       = name of next batch file",
              "",
              zero_pad(period, 4) + "            = input (current) period"
              "        (" + month_text(period) + ")",
              zero_pad(period + 1, 4) + "            = output (publish) period"
              "       (" + month_text(period + 1) + ")",
              "",
              "ZRKM" + zero_pad(period, 4) + ".txt    = input master",
              "ZRKM" + zero_pad(period + 1, 4) + ".txt    = output master",
              "",
              "ZRKG" + zero_pad(period, 4) +
              ".txt    = input GIP (Games in Progress)",
              "ZRKG" + zero_pad(period + 1, 4) + ".txt    = output GIP",
              "",
              "ACTIVITY THIS MONTH", ""]
    lines += history
    lines += ["", "(the previous file has been saved to ZRKCtrl.bak)"]
    return lines


# ---------------------------------------------------------------- members --

class Names:
    """Member names: a few thousand surnames (common ones, names with
    particles and made-up ones), given names and initials."""

    def __init__(self, rng):
        self.rng = rng
        made = sorted({a + m + e for a in SYLLABLE_START for m in SYLLABLE_MID
                       for e in SYLLABLE_END})
        rng.shuffle(made)
        self.surnames = COMMON_SURNAMES + PARTICLE_SURNAMES + made[:4000]

    def surname(self):
        # Common surnames are common: a third of the members carry one.
        if self.rng.random() < 0.33:
            return self.rng.choice(COMMON_SURNAMES)
        if self.rng.random() < 0.02:
            return self.rng.choice(PARTICLE_SURNAMES)
        return self.rng.choice(self.surnames)

    def full(self):
        name = self.surname() + ", " + self.rng.choice(GIVEN)
        if self.rng.random() < 0.2:
            name += " " + self.rng.choice(INITIALS)
        return name


def make_id(rng, kind):
    d = lambda n: "".join(rng.choice("0123456789") for _ in range(n))
    first = lambda n: rng.choice("123456789") + d(n - 1)
    if kind == "comma4":
        return "  " + first(4) + "," + d(1)
    if kind == "comma6":
        return first(6) + "," + d(1)
    if kind == "comma5":
        return " " + first(5) + "," + d(2)
    if kind == "comma3":
        return "   " + first(3) + "," + d(1)
    if kind == "letter4":
        return "  " + first(4) + rng.choice("ABCDEFGH") + d(1)
    if kind == "letter6":
        return first(6) + rng.choice("ABCDEFGH") + d(2)
    if kind == "plain":
        return first(5)
    if kind == "alpha":
        return "TMP" + d(5)
    raise ValueError(kind)


ID_KINDS = [("comma4", 70), ("comma6", 8), ("comma5", 5), ("comma3", 3),
            ("letter4", 8), ("letter6", 3), ("plain", 1.5), ("alpha", 1.5)]


def has_gip_form(ident):
    return len(ident) >= 8 and ident[6] == ","


def new_member(rng, names, ident, period, name=None):
    """A member as the final run of the period before left it. A name given
    is kept as it stands; made-up names may carry a second ID or a remark."""
    roll = 1.0 if name else rng.random()
    name = name or names.full()
    if roll < 0.06:
        name += " [%d,%d]" % (rng.randint(100, 999), rng.randint(1, 9))
    elif roll < 0.07:
        name += " (club secretary)"
    start = rng.randint(1, period - 2) if rng.random() < 0.97 else period - 1
    last = min(period - 1, start + rng.randint(0, 300))
    if rng.random() < 0.12:
        last = rng.randint(max(start, period - 40), period - 1)
    m = dict(id=ident, name=name, start=start, last=last, net=0, sum=0,
             active=(period - 1) - last < 3)
    roll = rng.random()
    if roll < 0.01:
        # Set up with a rating of 0 and no game yet.
        m.update(prov=True, games=0, rating=0, peak=" ")
    elif roll < 0.16:
        games = rng.randint(1, 19)
        net = rng.randint(-(games // 2), games // 2)
        total = sum(rng.randint(1200, 1900) for _ in range(games))
        rating = round(net / games * 400 + total / games)
        m.update(prov=True, games=games, net=net, sum=total, rating=rating,
                 peak=" ")
    else:
        rating = max(620, min(2580, int(rng.gauss(1550, 330))))
        m.update(prov=False, games=rng.randint(20, 400), rating=rating,
                 peak=peak_letter(rating + rng.choice([0, 0, 40, 120])))
    return m


def make_members(rng, names, count, period, used_ids, kinds=ID_KINDS):
    members = []
    labels = [k for k, _ in kinds]
    weights = [w for _, w in kinds]
    while len(members) < count:
        ident = make_id(rng, rng.choices(labels, weights)[0])
        check(align_id(ident) == ident, "ID not canonical: %r" % ident)
        if ident in used_ids:
            continue
        used_ids.add(ident)
        members.append(new_member(rng, names, ident, period))
    return members


# ------------------------------------------------------- the ZRKMain pool --

class MainPool:
    def __init__(self, rng, scale, period):
        self.rng = rng
        self.period = period
        self.names = Names(rng)
        n = lambda full, low=1: max(low, round(full * scale))
        self.n_rated = n(MAX_RATED, 10)
        self.n_setup_single = n(30, 3)
        self.n_setup_pair_result = n(10, 1)
        self.n_setup_pair_start = n(5, 1)
        self.n_started_completed = n(20, 2)
        self.n_pure_starts = n(200, 5)
        self.n_gip = n(3000, 30)
        self.n_gip_twins = n(20, 2)
        n_setups = (self.n_setup_single + self.n_setup_pair_result +
                    self.n_setup_pair_start)
        self.n_members = n(MAX_MEMBERS - n_setups - 10, 40)
        self.used_ids = set()

    # The Master and the games in progress as the last final run left them.
    def build_master(self):
        self.members = make_members(self.rng, self.names, self.n_members,
                                    self.period, self.used_ids)
        self.members.sort(key=lambda m: m["id"])
        self.by_id = {m["id"]: m for m in self.members}
        self.comma = [m for m in self.members if has_gip_form(m["id"])]

    def build_gip(self):
        rng = self.rng
        self.gips = []
        pairs = set()
        while len(self.gips) < self.n_gip - self.n_gip_twins:
            a, b = rng.sample(self.comma, 2)
            lo, hi = sorted([a["id"], b["id"]])
            if (lo, hi) in pairs:
                continue
            pairs.add((lo, hi))
            self.gips.append(self.new_gip(lo, hi))
        # A few pairs with a second game in another section, same colours.
        for g in rng.sample(self.gips, self.n_gip_twins):
            twin = dict(g)
            while twin["section"] == g["section"]:
                twin["section"] = rng.choice(SECTIONS3)
            twin["twin_of"] = g
            g["has_twin"] = True
            self.gips.append(twin)
        self.pairs = pairs
        for g in self.gips:
            for ident in (g["lo"], g["hi"]):
                m = self.by_id[ident]
                m["last"] = max(m["last"], g["start"])
        for m in self.members:
            m["active"] = (self.period - 1) - m["last"] < 3
        self.gips.sort(key=lambda g: (g["lo"], g["hi"], g["colour_lo"],
                                      g["section"]))

    def new_gip(self, lo, hi):
        rng = self.rng
        s = max(self.by_id[lo]["start"], self.by_id[hi]["start"],
                self.period - 30)
        section = rng.choice(SECTIONS2) if rng.random() < 0.05 else \
            rng.choice(SECTIONS3)
        return dict(lo=lo, hi=hi, colour_lo=rng.choice("WB"), section=section,
                    start=rng.randint(s, self.period - 1))

    # The month's transactions.
    def line_id(self, ident):
        # Most IDs stand as the preparation program writes them; some were
        # typed without their leading blanks.
        return ident.lstrip(" ") if self.rng.random() < 0.2 else ident

    def player_name(self, m):
        return name_without_id2(m["name"])[:35]

    def result(self):
        return self.rng.choices(["1-0", "0-1", "1/2"], [42, 38, 20])[0]

    def forfeit(self):
        return "F" if self.rng.random() < 0.01 else " "

    def corr_result(self, white, black, section, result):
        return [batch_line("P1:", self.line_id(white["id"]), result,
                           self.forfeit(), name=self.player_name(white)),
                batch_line("P2:", self.line_id(black["id"]), section,
                           name=self.player_name(black))]

    def complete_gip(self, g):
        lo, hi = self.by_id[g["lo"]], self.by_id[g["hi"]]
        white, black = (lo, hi) if g["colour_lo"] == "W" else (hi, lo)
        return self.corr_result(white, black, g["section"].ljust(3),
                                self.result())

    def game_start(self, white, black, section):
        return self.corr_result(white, black, section, "   ")

    def otb(self, white, black):
        return [batch_line("O1:", self.line_id(white["id"]), self.result(),
                           self.forfeit(), name=self.player_name(white)),
                batch_line("O2:", self.line_id(black["id"]),
                           self.rng.choice(OTB_SECTIONS),
                           name=self.player_name(black))]

    def new_ident(self, kinds):
        while True:
            ident = make_id(self.rng, self.rng.choice(kinds))
            if ident not in self.used_ids:
                self.used_ids.add(ident)
                return ident

    def setup_member(self, kinds):
        rng = self.rng
        m = dict(id=self.new_ident(kinds), name=self.names.full())
        roll = rng.random()
        if roll < 0.15:
            m.update(rating=0, earlier=None)          # provisional, no games
        elif roll < 0.35:
            m.update(rating=rng.randint(1200, 1800),  # provisional, n games
                     earlier=rng.randint(1, 19))
        else:
            m.update(rating=rng.randint(900, 2200), earlier=None)
        m["code"] = rng.choice("NNNR")
        return m

    def setup_line(self, m, number, field=None):
        if field is None:
            field = str(m["earlier"]) if m["earlier"] else ""
        return batch_line(m["code"] + number + ":", m["id"], field,
                          rating=m["rating"], name=m["name"],
                          pad_to_60=False)

    def build_transactions(self):
        rng = self.rng
        early, middle, late = [], [], []
        busy = set()   # GIP pairs that this month's transactions touch

        # Results of games in progress; for pairs with a second game the
        # section decides which game is completed.
        twins = [g for g in self.gips if "twin_of" in g]
        singles = [g for g in self.gips if "twin_of" not in g and
                   not g.get("has_twin")]
        n_corr = (self.n_rated - self.n_started_completed -
                  self.n_setup_pair_result)
        n_corr = min(n_corr, int(0.58 * self.n_rated))
        chosen = rng.sample(twins, min(len(twins) // 2, n_corr))
        chosen += rng.sample(singles, n_corr - len(chosen))
        for g in chosen:
            middle.append(self.complete_gip(g))
            busy.add((g["lo"], g["hi"]))
        self.n_corr_results = len(chosen)

        # Games started this month: some stay in progress, some are
        # completed in a later transaction of the month.
        def new_pair():
            while True:
                a, b = rng.sample(self.comma, 2)
                key = tuple(sorted([a["id"], b["id"]]))
                if key not in self.pairs:
                    self.pairs.add(key)
                    return a, b
        for _ in range(self.n_pure_starts):
            a, b = new_pair()
            middle.append(self.game_start(a, b, rng.choice(SECTIONS3)))
        for _ in range(self.n_started_completed):
            a, b = new_pair()
            section = rng.choice(SECTIONS3)
            early.append(self.game_start(a, b, section))
            late.append(self.corr_result(a, b, section, self.result()))

        # Set-ups: one-line, or with a game that starts (and perhaps ends)
        # in the same transaction.
        setups = []
        for _ in range(self.n_setup_single):
            m = self.setup_member([k for k, _ in ID_KINDS])
            early.append([self.setup_line(m, "0")])
            setups.append(m)
        for _ in range(self.n_setup_pair_result):
            m = self.setup_member(["comma4", "letter4", "comma6"])
            m["earlier"] = None
            opp = rng.choice(self.members)
            middle.append([self.setup_line(m, "1", self.result()),
                           batch_line("P2:", opp["id"], rng.choice(SECTIONS3),
                                      name=self.player_name(opp))])
        for _ in range(self.n_setup_pair_start):
            m = self.setup_member(["comma4", "comma6"])
            m["earlier"] = None
            opp = rng.choice(self.comma)
            middle.append([self.setup_line(m, "1", "   "),
                           batch_line("P2:", opp["id"], rng.choice(SECTIONS3),
                                      name=self.player_name(opp))])

        # Over-the-board games fill the month up to its rated games; some
        # are played by the members set up this month.
        n_otb = (self.n_rated - self.n_corr_results -
                 self.n_started_completed - self.n_setup_pair_result)
        check(n_otb >= 0, "too many correspondence results")
        for i in range(n_otb):
            if i < len(setups) // 2:
                a = dict(setups[i], name=setups[i]["name"])
                b = rng.choice(self.members)
                late.append(self.otb(a, b) if rng.random() < 0.5
                            else self.otb(b, a))
                continue
            a, b = rng.sample(self.members, 2)
            middle.append(self.otb(a, b))
        self.n_otb = n_otb

        # Early transactions go into the first 40% of the month, late ones
        # into the last 40%, so that every set-up and game start comes before
        # the games that need it.
        rng.shuffle(middle)
        txs = list(middle)
        for t in early:
            txs.insert(rng.randint(0, int(0.4 * len(txs))), t)
        for t in late:
            txs.insert(rng.randint(int(0.6 * len(txs)), len(txs)), t)
        self.transactions = txs
        self.n_setups = len(setups) + self.n_setup_pair_result + \
            self.n_setup_pair_start

    def split_batches(self):
        """Cuts the month into batches of at most 950 lines (a blank line
        before every transaction, as the preparation program writes them)."""
        total = sum(len(t) + 1 for t in self.transactions)
        count = max(2, -(-total // 950))
        target = total / count
        batches, size = [[]], 0
        for t in self.transactions:
            if size >= target * len(batches) and len(batches) < count:
                batches.append([])
            batches[-1] += [""] + t
            size += len(t) + 1
        for b in batches:
            check(len(b) <= MAX_BATCH_LINES, "batch of %d lines" % len(b))
        self.batches = batches

    def check_capacities(self):
        check(self.n_members + self.n_setups <= MAX_MEMBERS,
              "member table overflows")
        check(len(self.gips) + self.n_pure_starts + self.n_started_completed
              + self.n_setup_pair_start <= MAX_GIP, "GIP table overflows")
        rated = (self.n_corr_results + self.n_started_completed +
                 self.n_setup_pair_result + self.n_otb)
        check(rated == self.n_rated and rated <= MAX_RATED,
              "rated games: %d" % rated)
        for g in self.gips:
            check(g["lo"] < g["hi"] and has_gip_form(g["lo"]) and
                  has_gip_form(g["hi"]) and g["start"] < self.period,
                  "bad game in progress %r" % g)

    def write(self, out):
        p = self.period
        write_lines(out, "ZRKM%04d.txt" % p,
                    [master_line(m) for m in self.members])
        write_lines(out, "ZRKG%04d.txt" % p,
                    [gip_line(g, self.by_id) for g in self.gips])
        for i, lines in enumerate(self.batches, 1):
            write_lines(out, batch_name(p, i) + ".txt", lines)
        b = len(self.batches)
        history = ["       " + date_text(p, 1) + "  Period advanced"]
        for i in range(1, b + 1):
            n = sum(1 for line in self.batches[i - 1]
                    if line[1:3] in ("0:", "1:"))
            history.append(batch_name(p, i) + "  " + date_text(p, 2 + 3 * i)
                           + "  " + zero_pad(n, 4) + "  transactions")
        write_lines(out, "ZRKCtrl.txt", control_file(p, b, "T", history))
        write_pieces(os.path.join(out, "Hdrs"))

    def summary(self):
        return dict(members=self.n_members, gip=len(self.gips),
                    batches=len(self.batches), rated=self.n_rated,
                    corr_results=self.n_corr_results + self.n_started_completed
                    + self.n_setup_pair_result,
                    otb=self.n_otb, setups=self.n_setups,
                    starts=self.n_pure_starts + self.n_started_completed +
                    self.n_setup_pair_start,
                    batch_lines=" ".join(str(len(b)) for b in self.batches))


def write_pieces(folder):
    pieces = {
        "Hdr1.txt": ["  " + "=" * 73,
                     "                 BENCHMARK CORRESPONDENCE RATING POOL",
                     "                       Ratings as of %%2",
                     "                       Published %%1",
                     "  " + "=" * 73, "", "  PART 1 - THE RATING LIST", ""],
        "Tlr1.txt": ["", "  Peak letters: a = 500-599, ... z = 3000 and above.",
                     ""],
        "Hdr2.txt": ["  " + "=" * 73, "  PART 2 - GAMES IN PROGRESS", ""],
        "Tlr2.txt": [""],
        "Hdr3.txt": ["  " + "=" * 73, "  PART 3 - NEW AND RETURNING MEMBERS",
                     ""],
        "Tlr3.txt": [""],
        "Hdr4.txt": ["  " + "=" * 73, "  PART 4 - GAMES RATED THIS MONTH", ""],
        "Hdr5.txt": ["", "  " + "=" * 73, "  PART 5 - RATING CHANGES", ""],
        "Tlr5.txt": ["", "  " + "=" * 73,
                     "  Questions about a rating? Write to the ratings officer.",
                     "  " + "=" * 73],
    }
    for name, lines in pieces.items():
        write_lines(folder, name, lines)


# ------------------------------------------------------- the ZRKPrep pool --

def misspell(rng, word):
    """A typing error in a word: two letters swapped, one dropped, one
    doubled, or a vowel changed."""
    letters = [i for i, c in enumerate(word) if "A" <= c <= "Z"]
    kind = rng.choice(["swap", "drop", "double", "vowel"])
    i = rng.choice(letters[1:-1] or letters)
    if kind == "swap" and i + 1 < len(word) and word[i] != word[i + 1]:
        return word[:i] + word[i + 1] + word[i] + word[i + 2:]
    if kind == "drop" and len(letters) > 4:
        return word[:i] + word[i + 1:]
    if kind == "double":
        return word[:i] + word[i] + word[i:]
    vowels = [j for j in letters if word[j] in "AEIOU"]
    if vowels:
        j = rng.choice(vowels)
        return word[:j] + rng.choice([v for v in "AEIOU" if v != word[j]]) + \
            word[j + 1:]
    return word[:i] + word[i] + word[i:]


def reported_form(rng, surname, given):
    """A name as a member types it in a game report."""
    surname = surname.capitalize() if rng.random() < 0.7 else surname
    given = given.capitalize() if rng.random() < 0.7 else given
    roll = rng.random()
    if roll < 0.6:
        text = surname + ", " + given
    elif roll < 0.85:
        text = surname + " " + given
    else:
        text = surname + ",\t" + given + " "
    return text


class PrepPool:
    def __init__(self, rng, scale, period):
        self.rng = rng
        self.period = period
        self.names = Names(rng)
        self.n_members = max(100, round(MAX_PREP_MEMBERS * scale))
        self.n_games = max(3, round(333 * scale))

    def build(self):
        rng = self.rng
        used = set()
        kinds = [("comma6", 60), ("comma4", 25), ("comma5", 10),
                 ("letter6", 5)]
        n_names = 2 * self.n_games
        # Every reported name misspells a name that two members share, so
        # that the best two similarity scores are equal and the officer is
        # asked; the rest of the Master is ordinary members.
        members = make_members(rng, self.names, self.n_members - 2 * n_names,
                               self.period, used, kinds)
        first_words = {name_key(m["name"]).split(" ")[0] for m in members}
        targets, taken = [], set()
        while len(targets) < n_names:
            surname = self.names.surname()
            if " " in surname or "'" in surname or len(surname) < 5:
                continue
            given = rng.choice(GIVEN)
            if (surname, given) in taken:
                continue
            taken.add((surname, given))
            targets.append((surname, given))
            first_words.add(surname)
        for surname, given in targets:
            for _ in range(2):
                ident = make_id(rng, "comma6")
                while ident in used:
                    ident = make_id(rng, "comma6")
                used.add(ident)
                members.append(new_member(rng, self.names, ident, self.period,
                                          name=surname + ", " + given))
        rng.shuffle(members)
        members.sort(key=lambda m: m["id"])
        self.members = members
        reported, keys = [], set()
        for surname, given in targets:
            while True:
                wrong = misspell(rng, surname)
                text = reported_form(rng, wrong, given)
                key = name_key(text)
                if wrong != surname and wrong not in first_words and \
                        key not in keys:
                    break
            keys.add(key)
            reported.append(text)
        self.reported = reported
        self.keys = keys
        # A learn file of names that this report does not use.
        self.learn = []
        for m in rng.sample(members, min(100, len(members))):
            key = name_key(m["name"])
            if key and key not in keys and \
                    all(key != k for k, _, _ in self.learn):
                self.learn.append((key, m["id"].strip(), rng.randint(1, 9)))
        self.learn.sort(key=lambda e: -e[2])

    def report_lines(self):
        rng = self.rng
        lines = []
        for g in range(self.n_games):
            white, black = self.reported[2 * g], self.reported[2 * g + 1]
            lines.append(white + " - " + black)
            lines.append(rng.choice(SECTIONS3) +
                         rng.choice([" correspondence", "", " 2027"]))
            # The last game needs its result line: a game without one that
            # ends the file leaves its group incomplete.
            if rng.random() < 0.85 or g == self.n_games - 1:
                lines.append(rng.choice(["1-0", "0-1", "1/2-1/2", "  1/2"]))
            if rng.random() < 0.5:
                lines.append("")
        check(3 * self.n_games <= MAX_REPORT_LINES, "report too long")
        return lines

    def write(self, out, batch):
        p = self.period
        write_lines(out, "ZRKM%04d.txt" % p,
                    [master_line(m) for m in self.members])
        write_lines(out, "reports.txt", self.report_lines())
        write_lines(out, "ZRKLearn.txt",
                    ["%d [%s] [%s]" % (c, k, v) for k, v, c in self.learn])
        history = ["       " + date_text(p, 1) + "  Period advanced"]
        write_lines(out, "ZRKCtrl.txt", control_file(p, batch, "T", history))
        write_lines(out, "ZRKParm.txt", [
            "File: ZRKParm.txt", "",
            "PROGRAM ZRKPREP PARAMETER FILE - default files and setting for "
            "conversion",
            " of unformatted game reports to column-adjusted ZRKMAIN batch "
            "transaction",
            " files, i.e., MMMBB.TXT (MMM=Month; BB=Batch sequence).", "",
            " Change any of the three item entries on lines which follow a",
            " starting-asterisk line.", "",
            "* Game type (O=OTB; P=Correspondence)", "", "P", "",
            "* Source file for free-formatted game reports "
            "(disk:\\path\\filename)", "", "reports.txt", "",
            "* Name matching (I=use Input Master; O=use Output Master)", "",
            "I", "", "* Editor (NotePad / DeskEdit / etc.)", "", "nano", "",
            "[end of file]"])

    def summary(self):
        return dict(prep_members=len(self.members), prep_games=self.n_games,
                    prep_names=len(self.reported), learn=len(self.learn))


# ------------------------------------------------------------ the answers --

def write_answers(out, main_batches, prep_names):
    answers = {
        # Enter takes the control file's batch, run type T and period.
        "main_T.txt": ["", ""],
        # Typed over the run type column of " > bb * pppp".
        "main_F.txt": ["   F", ""],
        # Every reported name is asked: 0 (unknown) for each, no editor.
        "prep.txt": ["0"] * prep_names + ["n", ""],
        # Option 1 through all eight sort keys, then quit.
        "util_1.txt": ["", "1"] + [str(k) for k in range(1, 9)] +
                      ["", "9", ""],
        # Option 5, ID-1, the six positions before the separator.
        "util_5.txt": ["", "5", "1", "XXXXXX", "", "9", ""],
        # Option 6, consolidate batches 01 to the control file's batch.
        "util_6.txt": ["", "6", "y", "", "9", ""],
    }
    if main_batches < 2:
        answers.pop("util_6.txt")
    for name, lines in answers.items():
        path = os.path.join(out, name)
        os.makedirs(out, exist_ok=True)
        with open(path, "w", newline="") as f:
            f.write("".join(line + "\n" for line in lines))


# ------------------------------------------------------------------ files --

def write_lines(folder, name, lines):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w", newline="",
              encoding="latin-1") as f:
        f.write("".join(line + "\r\n" for line in lines))


def parse_scale(text):
    if "/" in text:
        a, b = text.split("/", 1)
        value = float(a) / float(b)
    else:
        value = float(text)
    if not 0 < value <= 1:
        raise argparse.ArgumentTypeError("scale must be in (0, 1]")
    return value


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--scale", type=parse_scale, default=1.0)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--period", type=int, default=387)  # March 2027
    args = parser.parse_args(argv)
    check(100 <= args.period <= 9998, "period out of range")

    main_pool = MainPool(random.Random(args.seed), args.scale, args.period)
    main_pool.build_master()
    main_pool.build_gip()
    main_pool.build_transactions()
    main_pool.split_batches()
    main_pool.check_capacities()
    prep_pool = PrepPool(random.Random(args.seed + 7919), args.scale,
                         args.period)
    prep_pool.build()

    main_pool.write(os.path.join(args.out, "main"))
    prep_pool.write(os.path.join(args.out, "prep"), 4)
    write_answers(os.path.join(args.out, "answers"), len(main_pool.batches),
                  len(prep_pool.reported))
    counts = dict(period=args.period, scale=args.scale, seed=args.seed)
    counts.update(main_pool.summary())
    counts.update(prep_pool.summary())
    counts["last_batch"] = batch_name(args.period, len(main_pool.batches))
    counts["prep_batch"] = batch_name(args.period, 5)
    with open(os.path.join(args.out, "pool.txt"), "w") as f:
        for k, v in counts.items():
            f.write("%s = %s\n" % (k, v))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except PoolError as e:
        sys.exit("generate_pool.py: " + str(e))
