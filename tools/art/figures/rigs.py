"""The boxes that every figure's pieces are drawn in, per body plan.

A piece is drawn with its bone at (0, 0), y pointing down, inside a box whose
centre sits `offset` from the bone (y up, as the rig has it) and which is
`size` rig units large. The same boxes are the attachments' offsets and sizes
in src/content/figures/piece_boxes.cpp, and the figure test compares each
picture's natural size with them, so the two cannot drift apart.

Figures stand about 140 rig units tall; 100 rig units are one world unit, and
the pictures carry PIXELS_PER_UNIT design pixels per rig unit.
"""

PIXELS_PER_UNIT = 2

# slot: ((offset x, offset y), (width, height))
TWO_LEGS = {
    "shadow": ((0, 0), (64, 16)),
    "leg_back": ((0, -16), (24, 40)),
    "arm_back": ((0, -11), (20, 34)),
    "body": ((0, 14), (56, 48)),
    "leg_front": ((0, -16), (24, 40)),
    "head": ((0, 28), (88, 84)),
    "arm_front": ((0, -11), (20, 34)),
    "weapon": ((8, 12), (80, 80)),
}

FOUR_LEGS = {
    "shadow": ((0, 0), (112, 20)),
    "leg_front_far": ((0, -13), (24, 34)),
    "leg_back_far": ((0, -13), (24, 34)),
    "tail": ((-14, 4), (44, 44)),
    "body": ((0, 2), (100, 64)),
    "leg_front_near": ((0, -13), (24, 34)),
    "leg_back_near": ((0, -13), (24, 34)),
    "head": ((12, 8), (72, 72)),
}

FLYER = {
    "shadow": ((0, 0), (64, 14)),
    "wing_back": ((-16, 16), (64, 56)),
    "tail": ((-14, -2), (40, 40)),
    "body": ((0, 0), (60, 56)),
    "head": ((8, 10), (68, 68)),
    "wing_front": ((-16, 16), (64, 56)),
}

CRAWLER = {
    "shadow": ((0, 0), (104, 18)),
    "legs_back": ((0, -4), (48, 22)),
    "tail": ((-18, 6), (52, 48)),
    "body": ((0, 16), (88, 68)),
    "head": ((14, 18), (68, 68)),
    "legs_front": ((0, -4), (48, 22)),
}

BUILDING = {
    "shadow": ((0, 0), (156, 28)),
    "base": ((0, 16), (144, 40)),
    "body": ((0, 24), (116, 68)),
    "roof": ((0, 20), (136, 60)),
    "flag": ((8, 22), (48, 52)),
}

RIGS = {
    "TwoLegs": TWO_LEGS,
    "FourLegs": FOUR_LEGS,
    "Flyer": FLYER,
    "Crawler": CRAWLER,
    "Building": BUILDING,
}
