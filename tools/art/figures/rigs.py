"""The boxes that every figure's pieces are drawn in, per body plan.

A piece is drawn with its bone at (0, 0), y pointing down, inside a box whose
centre sits `offset` from the bone (y up, as the rig has it) and which is
`size` rig units large. The same boxes are the attachments' offsets and sizes
in src/content/figures/piece_boxes.cpp, and the figure test compares each
picture's natural size with them, so the two cannot drift apart.

Figures stand about 140 rig units tall (hats and flags up to 165); 100 rig units are one world unit, and
the pictures carry PIXELS_PER_UNIT design pixels per rig unit.
"""

PIXELS_PER_UNIT = 2

# slot: ((offset x, offset y), (width, height))
TWO_LEGS = {
    "shadow": ((0, 0), (64, 16)),
    "leg_back": ((2, -15), (34, 48)),
    "arm_back": ((4, -12), (40, 48)),
    "body": ((0, 12), (72, 84)),
    "leg_front": ((2, -15), (34, 48)),
    "head": ((0, 36), (104, 112)),
    "arm_front": ((4, -12), (40, 48)),
    "weapon": ((12, 0), (112, 112)),
}

FOUR_LEGS = {
    "shadow": ((0, 0), (112, 20)),
    "leg_front_far": ((0, -13), (28, 40)),
    "leg_back_far": ((0, -13), (28, 40)),
    "tail": ((-14, 4), (72, 72)),
    "body": ((0, 6), (120, 96)),
    "leg_front_near": ((0, -13), (28, 40)),
    "leg_back_near": ((0, -13), (28, 40)),
    "head": ((12, 8), (84, 84)),
}

FLYER = {
    "shadow": ((0, 0), (64, 14)),
    "wing_back": ((-16, 16), (76, 68)),
    "tail": ((-14, -2), (52, 48)),
    "body": ((0, 0), (72, 72)),
    "head": ((8, 10), (80, 80)),
    "wing_front": ((-16, 16), (76, 68)),
}

CRAWLER = {
    "shadow": ((0, 0), (104, 18)),
    "legs_back": ((0, -4), (56, 28)),
    "tail": ((-18, 6), (76, 68)),
    "body": ((0, 18), (120, 100)),
    "head": ((14, 22), (100, 104)),
    "legs_front": ((0, -4), (56, 28)),
}

BUILDING = {
    "shadow": ((0, 0), (156, 28)),
    "base": ((0, 16), (156, 48)),
    "body": ((0, 24), (128, 84)),
    "roof": ((0, 20), (148, 80)),
    "flag": ((8, 22), (60, 64)),
}

RIGS = {
    "TwoLegs": TWO_LEGS,
    "FourLegs": FOUR_LEGS,
    "Flyer": FLYER,
    "Crawler": CRAWLER,
    "Building": BUILDING,
}
