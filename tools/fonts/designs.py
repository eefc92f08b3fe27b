"""Drawn numeral signs for the rows that no font carries.

Every design takes the digit (or sign index) and returns an outline; all share one
stroke width and one sign height so the rows read alike. Coordinates are font units
at 2048 per em with the baseline at y = 0.
"""
import math

from outline import (arc, blade, disc, ellipse_ring, move, polygon, polyline, quad_curve, rect_outline,
                     ring, rotate, segment)

STROKE = 170
HEIGHT = 1400          # cap-height-like extent of every drawn sign
DOT = 105              # radius of counting dots


def bits(value, count):
    """The binary digits of value, most significant first."""
    return [(value >> (count - 1 - i)) & 1 for i in range(count)]


# ------------------------------------------------------------ simple codes

def space_keys(d):
    """An elliptic orbit holding d planets, filled in rows of five like a counting frame."""
    cx, cy, step = 1050, 720, 330
    outline = ellipse_ring(cx, cy, 1050, 700, STROKE)
    for i in range(d):
        row, column = divmod(i, 5)
        outline += disc(cx + (column - 2) * step, cy + (170 if row == 0 else -170), 112)
    return outline


TENT_DOTS = {   # dots under the tent: (column offset, row) with row 0 on the floor
    0: [], 1: [(0, 0)], 2: [(-0.5, 0), (0.5, 0)], 3: [(-0.5, 0), (0.5, 0), (0, 1)],
    4: [(-1, 0), (0, 0), (1, 0), (0, 1)],
}


def tentonese(d):
    """A tent: d mod 5 dots under it, and a ground line for five and more."""
    width, dot, pitch = 1500, 125, 380
    outline = polyline([(0, 0), (width / 2, HEIGHT), (width, 0)], STROKE)
    floor = 70 + dot + (STROKE if d >= 5 else 0)
    for column, row in TENT_DOTS[d % 5]:
        outline += disc(width / 2 + column * pitch, floor + row * pitch, dot)
    if d >= 5:
        outline += segment((-60, 0), (width + 60, 0), STROKE)
    return outline


def zentlardy(d):
    """An angular stem with one head (two from five on) and d mod 5 notches on the left."""
    stem_x = 380
    outline = segment((stem_x, 0), (stem_x, HEIGHT), STROKE)
    heads = 2 if d >= 5 else 1
    for i in range(heads):
        top = HEIGHT - i * 330
        outline += segment((stem_x, top), (stem_x + 480, top - 330), STROKE)
    for i in range(d % 5):
        y = 120 + i * 270
        outline += segment((0, y), (stem_x, y + 150), STROKE)
    return outline


def binary_bar(d):
    """Postal-code bar: half height for 0, full height for 1; squared ends."""
    top = 700 if d == 0 else HEIGHT
    return rect_outline(184, 0, 384, top)


def at_seikai(d):
    """0 an open square; otherwise a stem with d mod 5 arms and a diagonal from five on."""
    if d == 0:
        return polyline([(0, 200), (0, 1200), (1000, 1200), (1000, 200), (0, 200)], STROKE)
    stem_x = 420
    outline = segment((stem_x, 0), (stem_x, HEIGHT), STROKE)
    for i in range(d % 5):
        y = HEIGHT - i * 310
        outline += segment((stem_x, y), (stem_x + 480, y), STROKE)
    if d >= 5:
        outline += segment((0, 150), (stem_x + 480, 650), STROKE)
    return outline


def futurama(d):
    """A crescent opening right, holding d mod 5 dots, with a bar below from five on."""
    cx, cy, r, dot, step = 640, 800, 600, 125, 200
    outline = arc(cx, cy, r, 50, 310, STROKE)
    spots = {0: [], 1: [(0, 0)], 2: [(0, 1), (0, -1)], 3: [(-1, 1), (0.8, 0), (-1, -1)],
             4: [(-1, 1), (1, 1), (-1, -1), (1, -1)]}
    for sx, sy in spots[d % 5]:
        outline += disc(cx + sx * step, cy + sy * step, dot)
    if d >= 5:
        outline += segment((120, -200), (1160, -200), STROKE)
    return outline


def oxidilogi(d):
    """0 a small ring, 1 to 4 tally strokes, index 5 the long bar of five."""
    if d == 0:
        return ring(300, 500, 230, STROKE)
    if d == 5:
        return segment((0, 500), (1000, 500), STROKE)
    outline = []
    for i in range(d):
        outline += segment((i * 270, 0), (i * 270, 1000), STROKE)
    return outline


STARGATE_PATHS = {   # right-angle strokes on a 3 x 3 lattice
    0: [[(1, 2), (2, 2), (2, 0), (0, 0), (0, 1)]],
    1: [[(1, 0), (1, 2)], [(0, 2), (2, 2)]],
    2: [[(0, 0), (0, 2), (2, 2), (2, 0)]],
    3: [[(0, 2), (0, 0), (2, 0), (2, 2)], [(1, 0), (1, 1)]],
    4: [[(2, 2), (0, 2), (0, 0)], [(0, 1), (2, 1), (2, 0)]],
    5: [[(0, 0), (0, 1), (2, 1), (2, 2)], [(1, 1), (1, 0)]],
    6: [[(0, 2), (1, 2), (1, 0), (2, 0)]],
    7: [[(0, 0), (0, 2), (2, 2)], [(2, 0), (2, 1)]],
    8: [[(0, 0), (2, 0)], [(0, 1), (2, 1)], [(0, 2), (2, 2)], [(1, 0), (1, 2)]],
    9: [[(0, 2), (0, 1), (2, 1)], [(2, 2), (2, 0), (0, 0)]],
}


def stargate(d):
    step = 600
    outline = []
    for path in STARGATE_PATHS[d]:
        outline += polyline([(x * step, 100 + y * step) for x, y in path], STROKE)
    if d == 0:
        outline += disc(step, 100 + step, DOT * 1.2)   # an open square round a dot
    return outline


def gorwelion(d):
    """A horizontal stroke with d mod 5 ticks above it and a hook for five and more; 0 carries a ring."""
    y, length = 600, 1100
    outline = segment((0, y), (length, y), STROKE)
    if d == 0:
        outline += ring(length / 2, y + 330, 190, STROKE)
    for i in range(d % 5):
        x = 150 + i * 260
        outline += segment((x, y), (x, y + 480), STROKE)
    if d >= 5:
        outline += polyline([(length, y), (length, 150), (length - 350, 150)], STROKE)
    return outline


def gorwelion_frame(closing):
    """A vertical bar with its hooks turned inward, like a bracket."""
    x, hook = (0, 330) if not closing else (330, -330)
    return polyline([(x + hook, HEIGHT), (x, HEIGHT), (x, 0), (x + hook, 0)], STROKE)


def narn(d):
    """A spike with d mod 5 loose wedges on its right and, for five and more, a slanted
    blade thrust into it from the left; 0 is a small diamond."""
    if d == 0:
        return polygon([(250, 200), (500, 700), (250, 1200), (0, 700)])
    outline = polygon([(0, 0), (320, 0), (160, HEIGHT + 80)])
    for i in range(d % 5):
        y = 90 + i * 360
        outline += polygon([(380, y + 100), (700, y + 210), (700, y - 10)])
    if d >= 5:
        outline += blade([(-520, 380), (-160, 620), (260, 900)], 260)
    return outline


# ------------------------------------------------------------ Д'ни

def _dni_unit(k):
    """The unit strokes 1 to 4 in the box, walls at -1 and 1, centre at the origin:
    1 the full-height centre line, 2 an arc from the top-left to the bottom-left
    corner, 3 a "<" whose point touches the left wall, 4 a right angle from the
    right wall to the centre and down to the floor."""
    if k == 1:
        return [("line", [(0, -1), (0, 1)])]
    if k == 2:
        return [("arc", (-1.8, 0.0, math.hypot(0.8, 1), -51.34, 51.34))]
    if k == 3:
        return [("line", [(0.45, 1), (-1, 0), (0.45, -1)])]
    if k == 4:
        return [("line", [(1, 0.3), (0, 0.3), (0, -1)])]
    return []


def _place_dni(strokes, turn, cx, cy, half):
    outline = []
    for kind, data in strokes:
        if kind == "line":
            part = polyline([(cx + x * half, cy + y * half) for x, y in data], STROKE * 0.9)
        else:
            ax, ay, r, a0, a1 = data
            part = arc(cx + ax * half, cy + ay * half, r * half, a0, a1, STROKE * 0.9)
        outline += rotate(part, turn, cx, cy) if turn else part
    return outline


DNI_BOX = 1250


def dni(d):
    """A box whose sides neighbouring digits share; inside, the unit stroke over the
    five stroke (the unit strokes turned a quarter counter-clockwise)."""
    box, cx, cy = DNI_BOX, DNI_BOX / 2, 650
    half = box / 2
    bottom, top = cy - box / 2, cy + box / 2
    outline = polyline([(0, bottom), (box, bottom), (box, top), (0, top), (0, bottom)], STROKE * 0.9)
    if d == 0:
        return outline + disc(cx, cy, DOT * 1.2)
    outline += _place_dni(_dni_unit(d % 5), 0, cx, cy, half)
    outline += _place_dni(_dni_unit(d // 5), 90, cx, cy, half)
    return outline


# ------------------------------------------------------------ hands

FINGER_X = [160, 393, 627, 860]          # index, middle, ring, little
FINGER_TOP = [1300, 1400, 1320, 1150]
PALM_TOP = 760


def _palm():
    corner = 170
    outline = polygon([(corner, 0), (1020 - corner, 0), (1020, corner), (1020, PALM_TOP - corner),
                       (1020 - corner, PALM_TOP), (corner, PALM_TOP), (0, PALM_TOP - corner), (0, corner)])
    for x, y in ((corner, corner), (1020 - corner, corner), (corner, PALM_TOP - corner),
                 (1020 - corner, PALM_TOP - corner)):
        outline += disc(x, y, corner)
    return outline


def hand(raised):
    """A hand seen from the palm side with the given number of fingers up (thumb last)."""
    outline = _palm()
    for i, x in enumerate(FINGER_X):
        top = FINGER_TOP[i] if i < raised else PALM_TOP + 110
        outline += segment((x, PALM_TOP - 100), (x, top), 165)
    if raised >= 5:
        outline += segment((110, 380), (-300, 900), 185)
    else:
        outline += segment((110, 380), (-60, 560), 185)
    return outline


def fingers(d):
    if d <= 5:
        return hand(d)
    return hand(5) + move(hand(d - 5), 1600)


# ------------------------------------------------------------ dancing men

ARMS = {   # from the shoulder (0, 1280), for the figure's right side (s = +1)
    "down": [(0, 1280), (260, 880)],
    "up": [(0, 1280), (330, 1700)],
    "out": [(0, 1280), (470, 1280)],
    "hip": [(0, 1280), (330, 1060), (80, 860)],
    "wave": [(0, 1280), (350, 1230), (400, 1650)],
}
LEGS = {   # from the hip (0, 780)
    "stand": [(0, 780), (200, 0)],
    "wide": [(0, 780), (480, 0)],
    "knee": [(0, 780), (380, 420), (200, 0)],
    "lift": [(0, 780), (430, 700), (430, 280)],
    "kick": [(0, 780), (560, 1000)],
}
POSES = [  # left arm, right arm, left leg, right leg
    ("down", "down", "stand", "stand"),
    ("up", "up", "stand", "stand"),
    ("out", "out", "wide", "wide"),
    ("hip", "hip", "stand", "stand"),
    ("up", "down", "stand", "knee"),
    ("wave", "wave", "wide", "wide"),
    ("down", "up", "kick", "stand"),
    ("out", "hip", "knee", "knee"),
    ("hip", "up", "stand", "lift"),
    ("wave", "out", "lift", "stand"),
]


def dancing_man(d):
    left_arm, right_arm, left_leg, right_leg = POSES[d]
    width = 150
    outline = disc(0, 1560, 150) + segment((0, 1430), (0, 780), width)
    for side, limb in ((-1, ARMS[left_arm]), (1, ARMS[right_arm]),
                       (-1, LEGS[left_leg]), (1, LEGS[right_leg])):
        outline += polyline([(side * x, y) for x, y in limb], width)
    return outline


# ------------------------------------------------------------ bit and clock signs

def four_lines(d):
    """Bits 8, 4, 2, 1 from the left: a full stroke when set, a dot on the baseline when clear."""
    outline = []
    for i, bit in enumerate(bits(d, 4)):
        x = i * 280
        outline += segment((x, STROKE / 2), (x, HEIGHT - STROKE / 2), STROKE) if bit else disc(x, DOT, DOT)
    return outline


def ekklemon(d):
    """A circle of four quadrant arcs (bits 8 top left, 4 top right, 2 bottom right, 1 bottom left)."""
    cx, cy, r, gap = 620, 700, 560, 7
    if d == 0:
        return disc(cx, cy, 150)
    quadrants = [(90, 180), (0, 90), (270, 360), (180, 270)]
    outline = []
    for bit, (a0, a1) in zip(bits(d, 4), quadrants):
        if bit:
            outline += arc(cx, cy, r, a0 + gap, a1 - gap, STROKE)
    return outline


def quadnary(d):
    if d == 0:
        return ring(420, 620, 380, STROKE)
    outline = segment((200, 0), (200, 1250), STROKE)
    for i in range(d):
        y = 1250 - i * 330
        outline += segment((200, y), (600, y), STROKE)
    return outline


def brilliant(d):
    """A rhombus whose edges are bits (8 top left, 4 top right, 2 bottom right, 1 bottom left)."""
    top, right, bottom, left = (560, HEIGHT), (1120, 700), (560, 0), (0, 700)
    if d == 0:
        return polygon([(560, 950), (810, 700), (560, 450), (310, 700)])
    edges = [(left, top), (top, right), (right, bottom), (bottom, left)]
    outline = []
    for bit, (p0, p1) in zip(bits(d, 4), edges):
        if bit:
            outline += segment(p0, p1, STROKE)
    return outline


def perif(d):
    """A ring with a tick at clock position d of twelve (0 at the top)."""
    cx, cy, r = 620, 700, 560
    angle = math.radians(90 - 30 * d)
    inner = (cx + 0.25 * r * math.cos(angle), cy + 0.25 * r * math.sin(angle))
    outer = (cx + r * math.cos(angle), cy + r * math.sin(angle))
    return ring(cx, cy, r, STROKE) + segment(inner, outer, STROKE)


# ------------------------------------------------------------ blades

def _curve(p0, c, p2):
    return quad_curve(p0, c, p2, 10)


# The pIqaD digits in their widely used forms, as blades that taper to sharp
# tips: each blade is a curve (start, control, end) in a box of 1000 x 1400 and
# its width at the start. Blades drawn from a common root meet there.
KLINGON_BLADES = {
    0: [(((500, 700), (250, 760), (0, 700)), 230), (((500, 700), (750, 640), (1000, 700)), 230)],
    1: [(((150, 0), (200, 900), (900, 1400)), 280)],
    2: [(((150, 650), (200, 1150), (650, 1400)), 270), (((150, 650), (150, 200), (600, 0)), 270)],
    3: [(((150, 700), (250, 1150), (500, 1400)), 260), (((150, 700), (300, 300), (850, 0)), 280),
        (((150, 700), (500, 720), (850, 650)), 220)],
    4: [(((450, 1330), (700, 1400), (1000, 1400)), 230), (((450, 1330), (200, 1050), (50, 700)), 230),
        (((50, 700), (400, 400), (750, 120)), 260), (((0, 60), (500, 140), (1000, 60)), 240)],
    5: [(((200, 750), (250, 1200), (600, 1400)), 260), (((200, 750), (250, 250), (650, 0)), 270),
        (((550, 1330), (750, 1330), (950, 1250)), 170), (((230, 760), (500, 800), (800, 720)), 200)],
    6: [(((0, 1250), (100, 950), (500, 950)), 200), (((1000, 1300), (900, 950), (500, 950)), 200),
        (((230, 1000), (180, 500), (280, 0)), 260), (((850, 1000), (900, 500), (850, 0)), 260)],
    7: [(((330, 700), (380, 1150), (650, 1400)), 250), (((330, 700), (450, 300), (950, 0)), 270),
        (((0, 1380), (100, 1100), (330, 950)), 200), (((330, 700), (550, 850), (750, 1000)), 180)],
    8: [(((500, 1000), (250, 1250), (80, 1400)), 230), (((500, 1000), (750, 1250), (920, 1400)), 230),
        (((500, 400), (250, 150), (80, 0)), 230), (((500, 400), (750, 150), (920, 0)), 230)],
    9: [(((500, 1050), (250, 1020), (0, 900)), 260), (((500, 1050), (750, 1020), (1000, 900)), 260),
        (((500, 1050), (500, 600), (500, 150)), 230)],
}


def klingon(d):
    outline = []
    for (p0, c, p2), width in KLINGON_BLADES[d]:
        outline += blade(_curve(p0, c, p2), width) + disc(*p0, width * 0.45)
    if d == 8:   # the beetle's body between its legs
        outline += polygon([(500, 1100), (780, 700), (500, 300), (220, 700)])
    if d == 9:   # the knob above the cross-bar and the foot under the stem
        outline += disc(500, 1210, 120) + polygon([(280, 0), (720, 0), (500, 260)])
    return outline


# ------------------------------------------------------------ Braille

BRAILLE_DOTS = {   # digits written with the cells of the letters j, a to i
    0: (2, 4, 5), 1: (1,), 2: (1, 2), 3: (1, 4), 4: (1, 4, 5), 5: (1, 5),
    6: (1, 2, 4), 7: (1, 2, 4, 5), 8: (1, 2, 5), 9: (2, 4),
}


def braille(d):
    """A six-dot cell: raised dots solid, the other places as faint rings so the
    position of a lone dot can be read."""
    pitch, top, radius = 440, 1450, 135
    outline = []
    for dot in range(1, 7):
        column, row = divmod(dot - 1, 3)
        x, y = column * pitch, top - row * pitch
        outline += disc(x, y, radius) if dot in BRAILLE_DOTS[d] else ring(x, y, radius * 0.5, 34)
    return outline


# ------------------------------------------------------------ the table

DIGIT_DESIGNS = {   # row id -> design of digit d
    "spacekeys": space_keys,
    "tentonese": tentonese,
    "zentlardy": zentlardy,
    "atsekai": at_seikai,
    "dni": dni,
    "binary": binary_bar,
    "futurama": futurama,
    "oksidilogi": oxidilogi,
    "stargate": stargate,
    "gorwelion": gorwelion,
    "narn": narn,
    "fingers": fingers,
    "perif": perif,
    "dancing": dancing_man,
    "fourlines": four_lines,
    "ekklemon": ekklemon,
    "quadnary": quadnary,
    "brilliant": brilliant,
    "klingon": klingon,
    "braille": braille,
}

SIDE_BEARINGS = {   # rows that need more air between signs than the usual side bearing
    "fourlines": 280,      # the slots of one digit must not run into the next digit's
    "braille": 330,
    "futurama": 170,      # cells must stand further apart than the dots inside one
}

FIXED_ADVANCE = {   # rows whose signs keep a set pitch instead of side bearings
    "binary": 569,       # the postal bars stand at the pitch of the blank
    "dni": DNI_BOX,          # neighbouring boxes share their sides
}
